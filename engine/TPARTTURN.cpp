#include "TPARTTURN.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "engine/TPARTCAPT.h"
#include "engine/TPARTEXP.h"
#include "model/Trades.h"
#include "platform/core/Numbers.h"

namespace {

TDate DateOr(const std::string& text, TDate fallback) {
  if (!IsValidDate(text)) return fallback;
  return StrToDate(text);
}

}  // namespace

double TPARTTURN::Turnover(const TTrade& trade) {
  return trade.Turnover;
}

double TPARTTURN::OtherBusinessIncome(const TTrade& trade) {
  return trade.OtherIncomeProfits;
}

double TPARTTURN::GoodsForPersonalUse(const TTrade& trade) {
  return trade.GoodsForPersonalUse;
}

double TPARTTURN::DeductionsFromNetProfit(const TTrade& trade) {
  return trade.DeductionsFromNetProfit;
}

TDate TPARTTURN::AccountingPeriodStart(const TTrade& trade) {
  return DateOr(trade.AccountPeriodStart, Root.Varia().C4);
}

TDate TPARTTURN::AccountingPeriodEnd(const TTrade& trade) {
  return DateOr(trade.AccountPeriodEnd, Root.Varia().C5);
}

double TPARTTURN::SalesBusinessIncome(const TTrade& trade) {
  return Turnover(trade);
}

double TPARTTURN::GrossProfit(const TTrade& trade) {
  return SalesBusinessIncome(trade) - Root.PARTEXP().DirectCosts(trade);
}

double TPARTTURN::GrossProfitAndOtherIncome(const TTrade& trade) {
  return GrossProfit(trade) + OtherBusinessIncome(trade);
}

double TPARTTURN::NetProfitAboveLimit(const TTrade& trade) {
  return GrossProfitAndOtherIncome(trade) - Root.PARTEXP().TotalExpenses(trade);
}

double TPARTTURN::TotalAdditionsToNetProfit(const TTrade& trade) {
  return GoodsForPersonalUse(trade) + Root.PARTEXP().TotalDisallowableExpenses(trade) +
         Root.PARTCAPT().TotalBalancingCharges(trade);
}

double TPARTTURN::NetProfitPlusAdditions(const TTrade& trade) {
  return NetProfitAboveLimit(trade) + TotalAdditionsToNetProfit(trade);
}

double TPARTTURN::TotalDeductionsFromNetProfit(const TTrade& trade) {
  return Root.PARTCAPT().TotalCapitalAllowances(trade) + DeductionsFromNetProfit(trade);
}

double TPARTTURN::NetProfitForTaxPurposes(const TTrade& trade) {
  const double profit = NetProfitPlusAdditions(trade) - TotalDeductionsFromNetProfit(trade);
  const double shortAccountsExpenses = Root.PARTEXP().ShortAccountsExpenses(trade);
  if (shortAccountsExpenses > 0) return profit - shortAccountsExpenses;
  return profit;
}

double TPARTTURN::TurnoverForLimit(const TTrade& trade) {
  return Turnover(trade) + OtherBusinessIncome(trade) + GoodsForPersonalUse(trade);
}

int TPARTTURN::AccountingPeriodDays(const TTrade& trade) {
  return AccountingPeriodEnd(trade) - AccountingPeriodStart(trade) + 1;
}

// Exactly 1 for a full year, so that the limit is not a penny off.
double TPARTTURN::PeriodRatio(const TTrade& trade) {
  const int days = AccountingPeriodDays(trade);
  const int daysInYear = Root.Varia().E4;
  if (days == daysInYear) return 1;
  return DivideByConstant(days, daysInYear);
}

double TPARTTURN::ProRatedLimit(const TTrade& trade) {
  return double(Trunc(PeriodRatio(trade) * Root.Varia().C37 + 1));
}

double TPARTTURN::TurnoverLimit(const TTrade& trade) {
  return MinDouble(ProRatedLimit(trade), 2 * Root.Varia().C37);
}

bool TPARTTURN::BelowLimit(const TTrade& trade) {
  return TurnoverLimit(trade) > TurnoverForLimit(trade);
}

double TPARTTURN::TurnoverBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return TurnoverForLimit(trade) + Root.PARTCAPT().TotalBalancingCharges(trade);
}

double TPARTTURN::ExpensesAllowableBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return Root.PARTCAPT().TotalCapitalAllowances(trade) + trade.ShortAccountsExpenses;
}

double TPARTTURN::NetProfitBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return TurnoverBelowLimit(trade) - ExpensesAllowableBelowLimit(trade);
}
