/*
 * Works out a business's profit along two separate paths. One starts from the turnover, takes off
 * costs and expenses from BUSEXP, then adds and deducts the tax adjustments to reach
 * NetProfitForTaxPurposes. The other turns the accounting dates into days, a ratio and a turnover
 * limit, and gives its profit figures only when BelowLimit holds. Nothing is stored here, so a
 * call works its way down the chain again each time.
 */
#include "TTURNOVER.h"

#include "engine/ShortAccounts.h"
#include "engine/TBUSEXP.h"
#include "engine/TCAPITAL.h"
#include "engine/TFiscora.h"
#include "model/SelfEmployment.h"

double TTURNOVER::TurnoverEntered(const TBusiness& business) {
  return business.Income.Turnover;
}

double TTURNOVER::OtherBusinessIncome(const TBusiness& business) {
  return business.Income.OtherIncomeProfits;
}

double TTURNOVER::GoodsForPersonalUse(const TBusiness& business) {
  return business.Allowance.GoodsForPersonalUse;
}

double TTURNOVER::DeductionsFromNetProfit(const TBusiness& business) {
  return business.Allowance.DeductionsFromNetProfit;
}

double TTURNOVER::SalesBusinessIncome(const TBusiness& business) {
  return TurnoverEntered(business);
}

double TTURNOVER::GrossProfit(const TBusiness& business) {
  return SalesBusinessIncome(business) - Root.BUSEXP().DirectCosts(business);
}

double TTURNOVER::GrossProfitAndOtherIncome(const TBusiness& business) {
  return GrossProfit(business) + OtherBusinessIncome(business);
}

// No limit is tested on this path: the figure is worked out whatever the turnover, and a loss
// comes out negative.
double TTURNOVER::NetProfitAboveLimit(const TBusiness& business) {
  return GrossProfitAndOtherIncome(business) - Root.BUSEXP().TotalExpenses(business);
}

double TTURNOVER::TotalAdditionsToNetProfit(const TBusiness& business) {
  return GoodsForPersonalUse(business) + Root.BUSEXP().TotalDisallowableExpenses(business) +
         Root.CAPITAL().TotalBalancingCharges(business);
}

double TTURNOVER::NetProfitWithAdditions(const TBusiness& business) {
  return NetProfitAboveLimit(business) + TotalAdditionsToNetProfit(business);
}

double TTURNOVER::TotalDeductionsFromNetProfit(const TBusiness& business) {
  return DeductionsFromNetProfit(business) + Root.CAPITAL().TotalCapitalAllowances(business);
}

// With turnover 30000, direct costs 10000, other income 500, expenses 8000, additions 300 and
// deductions 1800, the profit before short-accounts expenses is 11000.
double TTURNOVER::NetProfitForTaxPurposes(const TBusiness& business) {
  const double profit = NetProfitWithAdditions(business) - TotalDeductionsFromNetProfit(business);
  return ShortAccounts::LessExpensesEntered(profit, Root.BUSEXP().ShortAccountsExpenses(business));
}

// Wider than the turnover entered: 14000 of sales, 500 of other income and 200 of goods for
// personal use are tested as 14700.
double TTURNOVER::TurnoverForLimit(const TBusiness& business) {
  return TurnoverEntered(business) + OtherBusinessIncome(business) + GoodsForPersonalUse(business);
}

TDate TTURNOVER::AccountingPeriodStart(const TBusiness& business) {
  return ShortAccounts::PeriodStart(business.Details.AccountPeriodStart, Root.Varia());
}

TDate TTURNOVER::AccountingPeriodEnd(const TBusiness& business) {
  return ShortAccounts::PeriodEnd(business.Details.AccountPeriodEnd, Root.Varia());
}

int TTURNOVER::AccountingPeriodDays(const TBusiness& business) {
  return ShortAccounts::PeriodDays(AccountingPeriodStart(business), AccountingPeriodEnd(business));
}

double TTURNOVER::PeriodRatio(const TBusiness& business) {
  return ShortAccounts::PeriodRatio(AccountingPeriodDays(business), Root.Varia());
}

double TTURNOVER::ProRatedLimit(const TBusiness& business) {
  return ShortAccounts::ProRatedLimit(PeriodRatio(business), Root.Varia());
}

double TTURNOVER::TurnoverLimit(const TBusiness& business) {
  return ShortAccounts::TurnoverLimit(ProRatedLimit(business), Root.Varia());
}

bool TTURNOVER::BelowLimit(const TBusiness& business) {
  // The limit goes first and the turnover second; both are doubles, so swapping them would still
  // compile.
  return ShortAccounts::BelowLimit(TurnoverLimit(business), TurnoverForLimit(business));
}

double TTURNOVER::TurnoverBelowLimit(const TBusiness& business) {
  if (!BelowLimit(business)) return 0;
  // Balancing charges join only after the test, so they cannot push a business over the limit.
  return TurnoverForLimit(business) + Root.CAPITAL().TotalBalancingCharges(business);
}

double TTURNOVER::ExpensesAllowableBelowLimit(const TBusiness& business) {
  if (!BelowLimit(business)) return 0;
  return Root.BUSEXP().AllowableExpenses(business) +
         Root.CAPITAL().TotalCapitalAllowances(business);
}

double TTURNOVER::NetProfitBelowLimit(const TBusiness& business) {
  if (!BelowLimit(business)) return 0;
  // Turnover of 14700 with charges of 300, less 5000 of expenses and allowances, gives 10000.
  // Larger expenses give a negative figure.
  return TurnoverBelowLimit(business) - ExpensesAllowableBelowLimit(business);
}
