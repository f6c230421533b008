/*
 * Works out a partnership trade's profit by two separate routes. The full accounts run from
 * turnover through gross profit, expenses, additions and deductions to NetProfitForTaxPurposes.
 * The short accounts compare turnover with a limit scaled to the accounting period, and give
 * figures only when BelowLimit holds. Entered amounts come from the trade, while expenses and
 * capital allowances come from PARTEXP and PARTCAPT through Root.
 */
#include "TPARTTURN.h"

#include "engine/ShortAccounts.h"
#include "engine/TFiscora.h"
#include "engine/TPARTCAPT.h"
#include "engine/TPARTEXP.h"
#include "model/Trades.h"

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
  return ShortAccounts::PeriodStart(trade.AccountPeriodStart, Root.Varia());
}

TDate TPARTTURN::AccountingPeriodEnd(const TTrade& trade) {
  return ShortAccounts::PeriodEnd(trade.AccountPeriodEnd, Root.Varia());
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

// Despite the name, no limit is tested here.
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

// Turnover 50,000, direct costs 20,000, other income 1,000 and expenses 10,000 give 21,000;
// additions of 500 and deductions of 2,000 make it 19,500 before any short-accounts total.
double TPARTTURN::NetProfitForTaxPurposes(const TTrade& trade) {
  const double profit = NetProfitPlusAdditions(trade) - TotalDeductionsFromNetProfit(trade);
  return ShortAccounts::LessExpensesEntered(profit, Root.PARTEXP().ShortAccountsExpenses(trade));
}

double TPARTTURN::TurnoverForLimit(const TTrade& trade) {
  return Turnover(trade) + OtherBusinessIncome(trade) + GoodsForPersonalUse(trade);
}

int TPARTTURN::AccountingPeriodDays(const TTrade& trade) {
  return ShortAccounts::PeriodDays(AccountingPeriodStart(trade), AccountingPeriodEnd(trade));
}

double TPARTTURN::PeriodRatio(const TTrade& trade) {
  return ShortAccounts::PeriodRatio(AccountingPeriodDays(trade), Root.Varia());
}

double TPARTTURN::ProRatedLimit(const TTrade& trade) {
  return ShortAccounts::ProRatedLimit(PeriodRatio(trade), Root.Varia());
}

double TPARTTURN::TurnoverLimit(const TTrade& trade) {
  return ShortAccounts::TurnoverLimit(ProRatedLimit(trade), Root.Varia());
}

// The limit goes first and the turnover second. Both are doubles, so swapping them would still
// compile.
bool TPARTTURN::BelowLimit(const TTrade& trade) {
  return ShortAccounts::BelowLimit(TurnoverLimit(trade), TurnoverForLimit(trade));
}

// Balancing charges join only after the test, so they can't push a trade over the limit.
double TPARTTURN::TurnoverBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return TurnoverForLimit(trade) + Root.PARTCAPT().TotalBalancingCharges(trade);
}

double TPARTTURN::ExpensesAllowableBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return Root.PARTCAPT().TotalCapitalAllowances(trade) + trade.ShortAccountsExpenses;
}

// Turnover for the limit of 9,000 with balancing charges of 200, less allowances of 1,000 and a
// short-accounts total of 3,000, gives 5,200. A loss comes out negative.
double TPARTTURN::NetProfitBelowLimit(const TTrade& trade) {
  if (!BelowLimit(trade)) return 0;
  return TurnoverBelowLimit(trade) - ExpensesAllowableBelowLimit(trade);
}
