/*
 * Checks how a partnership trade's entries become its taxable result, and how the statement shows
 * that result. The short-accounts route depends on a turnover limit scaled to the accounting
 * period, while the full route builds up from costs, disallowable expenses, capital allowances and
 * balancing charges. PARTEXP and PARTCAPT give the sums, PARTTURN combines them, and PARTTRADE and
 * PARTTOTALS report profit and loss separately. The tests edit one trade in place and read
 * straight after each change.
 */
#include "EngineFixture.h"

#include "engine/TPARTCAPT.h"
#include "engine/TPARTEXP.h"
#include "engine/TPARTTOTALS.h"
#include "engine/TPARTTRADE.h"
#include "engine/TPARTTURN.h"

#include <gtest/gtest.h>

// With the shipped constants: C4 06/04/2000, C5 05/04/2001, E4 365, C37 15,000.

namespace {

// Trade() is the first trade of the document, which exists without being added.
struct TPartnershipTrading : ::testing::Test {
  TEngineOnDocument E;
  TTrade& Trade() { return E.Doc.Partnership.Trades[0]; }
  TPARTTURN& Turn() { return E.Engine.PARTTURN(); }
};

}  // namespace

// A period of 183 days gives 15,000 x 183 / 365 = 7,520.55 and a limit of 7,521; a full year gives
// 15,001. Both are the whole pounds plus 1. Three years would come to about 45,000 and stop at
// 30,000.
TEST_F(TPartnershipTrading, ShortAccountsTakeTheLimitProRatedByThePeriod) {
  struct Case {
    const char* What;
    const char* Start;
    const char* End;
    double Turnover, ShortAccountsExpenses;
    double Limit, TurnoverBelow, ExpensesBelow, NetProfitBelow, NetProfitForTax;
  };
  // Every case also has other income 100, goods taken 50, capital allowances
  // 300 and balancing charges 40.
  const Case cases[] = {
      {"no valid dates: the tax year", "", "31/02/2001", 10000, 500,
       15001, 10190, 800, 9390, 9390},
      {"a period of 183 days", "06/04/2000", "05/10/2000", 7000, 500,
       7521, 7190, 800, 6390, 6390},
      {"three years: capped", "06/04/1998", "05/04/2001", 25000, 500,
       30000, 25190, 800, 24390, 24390},
      {"turnover and the rest equal to the limit", "", "", 14851, 500,
       15001, 0, 0, 0, 14241},
      {"a negative short-accounts total is not subtracted", "", "", 10000, -200,
       15001, 10190, 100, 10090, 9890},
  };
  for (const auto& c : cases) {
    TTrade& t = Trade();
    // An empty or impossible date, such as 31/02/2001, makes the period fall back to the tax year.
    t.AccountPeriodStart = c.Start;
    t.AccountPeriodEnd = c.End;
    t.Turnover = c.Turnover;
    t.OtherIncomeProfits = 100;
    t.GoodsForPersonalUse = 50;
    t.ShortAccountsExpenses = c.ShortAccountsExpenses;
    t.CapAllOtherPlant = 300;
    t.BalChaMotorCars = 40;
    EXPECT_EQ(Turn().TurnoverLimit(t), c.Limit) << c.What;
    // Adds up turnover, other income, goods and balancing charges: 10000 + 100 + 50 + 40 = 10190.
    // Where 14851 + 100 + 50 just reaches 15001, the below-limit figures are all 0.
    EXPECT_NEAR(Turn().TurnoverBelowLimit(t), c.TurnoverBelow, Penny) << c.What;
    EXPECT_NEAR(Turn().ExpensesAllowableBelowLimit(t), c.ExpensesBelow, Penny) << c.What;
    EXPECT_NEAR(Turn().NetProfitBelowLimit(t), c.NetProfitBelow, Penny) << c.What;
    // This figure does not depend on the route. At the limit it is 15041 - 300 - 500 = 14241. With
    // a short-accounts total of -200 it ignores that entry and gives 10190 - 300 = 9890, while the
    // below-limit profit lets it reduce the expenses to 100.
    EXPECT_NEAR(Turn().NetProfitForTaxPurposes(t), c.NetProfitForTax, Penny) << c.What;
  }
}

TEST_F(TPartnershipTrading, AFullYearHasARatioOfExactlyOne) {
  TTrade& t = Trade();
  EXPECT_EQ(Turn().AccountingPeriodStart(t), E.V().C4);
  EXPECT_EQ(Turn().AccountingPeriodEnd(t), E.V().C5);
  // Both end days are counted; leaving one out would give 364 and a ratio just under 1, which the
  // exact comparisons here would reject.
  EXPECT_EQ(Turn().AccountingPeriodDays(t), 365);
  EXPECT_EQ(Turn().PeriodRatio(t), 1);
  EXPECT_EQ(Turn().ProRatedLimit(t), 15001);
}

// Follows one set of accounts from turnover to taxable profit, each figure feeding the next.
TEST_F(TPartnershipTrading, ProfitIsBuiltFromTheFullAccounts) {
  TTrade& t = Trade();
  t.Turnover = 50000;
  t.CostOfSalesTotal = 10000;
  t.SubcontractorCostsTotal = 2000;
  t.OtherDirectCostsTotal = 1000;
  t.EmployeeCostsTotal = 8000;
  t.OtherExpensesTotal = 1000;
  t.EmployeeCostsDisallowable = 500;
  t.CostOfSalesDisallowable = 250;
  t.OtherIncomeProfits = 600;
  t.GoodsForPersonalUse = 150;
  t.DeductionsFromNetProfit = 400;
  t.CapAllMotorCars = 1000;
  t.CapAllOther = 200;
  t.BalChaOtherPlant = 300;
  t.BalChaAgriculture = 100;

  TPARTEXP& exp = E.Engine.PARTEXP();
  EXPECT_DOUBLE_EQ(exp.DirectCosts(t), 13000);
  EXPECT_DOUBLE_EQ(exp.TotalExpenses(t), 9000);  // the overheads only
  EXPECT_DOUBLE_EQ(exp.TotalItemisedExpenses(t), 22000);
  EXPECT_DOUBLE_EQ(exp.TotalDisallowableExpenses(t), 750);
  EXPECT_DOUBLE_EQ(E.Engine.PARTCAPT().TotalCapitalAllowances(t), 1200);
  EXPECT_DOUBLE_EQ(E.Engine.PARTCAPT().TotalBalancingCharges(t), 400);

  EXPECT_DOUBLE_EQ(Turn().GrossProfit(t), 37000);
  // 37000 gross profit + 600 other income - 9000 overheads. Additions are then 750 disallowable +
  // 150 goods + 400 charges, and deductions 400 + 1200 allowances, so the taxable profit is 28600
  // + 1300 - 1600 = 28300.
  EXPECT_DOUBLE_EQ(Turn().NetProfitAboveLimit(t), 28600);
  EXPECT_DOUBLE_EQ(Turn().TotalAdditionsToNetProfit(t), 1300);
  EXPECT_DOUBLE_EQ(Turn().TotalDeductionsFromNetProfit(t), 1600);
  EXPECT_DOUBLE_EQ(Turn().NetProfitForTaxPurposes(t), 28300);
  EXPECT_EQ(Turn().NetProfitBelowLimit(t), 0);  // over the limit

  t.ShortAccountsExpenses = 300;  // subtracted as well, whatever the route
  EXPECT_DOUBLE_EQ(Turn().NetProfitForTaxPurposes(t), 28000);
}

// Only one of the two figures is non-zero, and at break-even both are 0. The loss keeps its minus
// sign, 1000 - 1250 = -250, in the trade calculator and in the statement alike.
TEST_F(TPartnershipTrading, TheStatementSplitsTheResultIntoProfitAndSignedLoss) {
  struct Case {
    double Turnover, Expenses, Profit, Loss;
  };
  TTrade& t = Trade();
  TPARTTOTALS& totals = E.Engine.PARTTOTALS();
  for (const Case c :
       {Case{1000, 400, 600, 0}, Case{1000, 1000, 0, 0}, Case{1000, 1250, 0, -250}}) {
    t.Turnover = c.Turnover;
    t.OtherExpensesTotal = c.Expenses;
    EXPECT_DOUBLE_EQ(E.Engine.PARTTRADE().NetProfit(t), c.Profit) << c.Expenses;
    EXPECT_DOUBLE_EQ(E.Engine.PARTTRADE().NetLoss(t), c.Loss) << c.Expenses;
    EXPECT_DOUBLE_EQ(totals.TradeProfit(t), c.Profit) << c.Expenses;
    EXPECT_DOUBLE_EQ(totals.TradeLoss(t), c.Loss) << c.Expenses;
  }
}
