/*
 * Checks how a sole trader's accounts and a partner's share become taxable profits and allowable
 * losses. Turnover, expenses and capital allowances give the profit for tax; overlap relief,
 * averaging and losses brought forward are then applied, and the results are summed over the
 * businesses or partnerships. The tests fill the fixture's document and ask the calculators
 * directly, with no recompute in between, so they rely on the answers following the latest
 * entries.
 */
#include "EngineFixture.h"

#include "engine/TBUSEXP.h"
#include "engine/TCAPITAL.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TSELF.h"
#include "engine/TTURNOVER.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

#include <string>

// With the shipped constants: C4 06/04/2000, C5 05/04/2001, E4 365, C37 15,000.

namespace {

struct TSelfEmploymentProfits : ::testing::Test {
  TEngineOnDocument E;
  // Index 0 is used without adding anything first, so a new document must already hold one
  // business, and likewise one partnership. The references are into the document, so writing
  // through them changes what the engine reads.
  TBusiness& Business(int i = 0) { return E.Doc.Income.SelfEmployment.Businesses[i]; }
  TIndPartner& Partner(int i = 0) { return E.Doc.Income.Partnerships[i]; }
  TTURNOVER& Turnover() { return E.Engine.TURNOVER(); }
  TSELF& Self() { return E.Engine.SELF(); }
  TPARTPROFIT& PartProfit() { return E.Engine.PARTPROFIT(); }
};

}  // namespace

TEST_F(TSelfEmploymentProfits, ShortAccountsTakeTheLimitProRatedByThePeriod) {
  struct Case {
    const char* What;
    std::string Start, End;
    double Turnover, ShortAccountsExpenses;
    double Limit, TurnoverBelow, ExpensesBelow, NetProfitBelow, NetProfitForTax;
  };
  // Every case also has other income 100, goods taken 50, cost of sales 1,000
  // of which 200 is disallowable, other expenses 500, capital allowances 300
  // and balancing charges 40.
  const Case cases[] = {
      {"both dates missing: the tax year", "", "", 10000, 0, 15001, 10190, 1600, 8590, 8590},
      {"the blank mask and the zero date", BlankDateText(), "30/12/1899", 10000, 0, 15001, 10190,
       1600, 8590, 8590},
      {"a text that is no date", "31/02/2001", "end of March", 10000, 0, 15001, 10190, 1600, 8590,
       8590},
      {"a period of 183 days, short-accounts expenses entered", "06/04/2000", "05/10/2000", 7000,
       800, 7521, 7190, 1100, 6090, 4790},
      {"731 days: capped at twice the limit", "06/04/1999", "05/04/2001", 25000, 0, 30000, 25190,
       1600, 23590, 23590},
      {"a pound below the limit", "", "", 14850, 0, 15001, 15040, 1600, 13440, 13440},
      {"equal to the limit", "", "", 14851, 0, 15001, 0, 0, 0, 13441},
  };
  for (const auto& c : cases) {
    // The same business serves every case, so each field the cases depend on is set again here;
    // one left out would carry over from the case before.
    TBusiness& b = Business();
    b.Details.AccountPeriodStart = c.Start;
    b.Details.AccountPeriodEnd = c.End;
    b.Income.Turnover = c.Turnover;
    b.Income.ShortAccountsExpenses = c.ShortAccountsExpenses;
    b.Income.OtherIncomeProfits = 100;
    b.Income.CostOfSalesTotal = 1000;
    b.Income.CostOfSalesDisallowable = 200;
    b.Income.OtherExpensesTotal = 500;
    b.Allowance.GoodsForPersonalUse = 50;
    b.Allowance.CapAllOtherPlant = 300;
    b.Allowance.BalChaMotorCars = 40;
    EXPECT_EQ(Turnover().TurnoverLimit(b), c.Limit) << c.What;
    // The test against the limit counts turnover, other income and goods taken, but not the
    // balancing charges of 40. So 14,850 + 150 = 15,000 still qualifies although the figure
    // returned is 15,040, and 14,851 + 150 = 15,001 does not, because equality is already too
    // much. The three below-limit figures are then 0.
    EXPECT_NEAR(Turnover().TurnoverBelowLimit(b), c.TurnoverBelow, Penny) << c.What;
    EXPECT_NEAR(Turnover().ExpensesAllowableBelowLimit(b), c.ExpensesBelow, Penny) << c.What;
    EXPECT_NEAR(Turnover().NetProfitBelowLimit(b), c.NetProfitBelow, Penny) << c.What;
    // This figure does not depend on the limit: at 14,851 it is still 13,441. With short-accounts
    // expenses of 800 entered it takes off the itemised 1,500 as well, so it is 4,790 where the
    // below-limit profit is 6,090.
    EXPECT_NEAR(Turnover().NetProfitForTaxPurposes(b), c.NetProfitForTax, Penny) << c.What;
  }
}

TEST_F(TSelfEmploymentProfits, BothDatesMissingMakeAFullYearWithARatioOfExactlyOne) {
  TBusiness& b = Business();
  // The missing dates fall back to the first and last day of the tax year, and both ends count,
  // giving 365 days. The ratio is compared exactly because 365 / 365 leaves no rounding.
  EXPECT_EQ(Turnover().AccountingPeriodStart(b), E.V().C4);
  EXPECT_EQ(Turnover().AccountingPeriodEnd(b), E.V().C5);
  EXPECT_EQ(Turnover().AccountingPeriodDays(b), E.V().E4);
  EXPECT_EQ(Turnover().PeriodRatio(b), 1);
  EXPECT_EQ(Turnover().ProRatedLimit(b), E.V().C37 + 1);
}

TEST_F(TSelfEmploymentProfits, ProfitIsBuiltFromTheFullAccounts) {
  TBusiness& b = Business();
  b.Income.Turnover = 50000;
  b.Income.CostOfSalesTotal = 10000;
  b.Income.SubcontractorCostsTotal = 2000;
  b.Income.OtherDirectCostsTotal = 1000;
  b.Income.EmployeeCostsTotal = 8000;
  b.Income.OtherExpensesTotal = 1000;
  b.Income.EmployeeCostsDisallowable = 500;
  b.Income.CostOfSalesDisallowable = 250;
  b.Income.OtherIncomeProfits = 600;
  b.Allowance.GoodsForPersonalUse = 150;
  b.Allowance.DeductionsFromNetProfit = 400;
  b.Allowance.CapAllMotorCars = 1000;
  b.Allowance.CapAllOther = 200;
  b.Allowance.BalChaOtherPlant = 300;
  b.Allowance.BalChaAgriculture = 100;
  b.Allowance.TotalCapitalAllowances = 99999;  // as a page last stored it: not read
  b.Allowance.TotalBalancingCharges = 99999;

  TBUSEXP& exp = E.Engine.BUSEXP();
  // Direct costs are 10,000 + 2,000 + 1,000 and the overheads 8,000 + 1,000; only together do they
  // make the 22,000 from which the disallowable 750 is taken.
  EXPECT_DOUBLE_EQ(exp.DirectCosts(b), 13000);
  EXPECT_DOUBLE_EQ(exp.TotalExpenses(b), 9000);  // the overheads only
  EXPECT_DOUBLE_EQ(exp.TotalItemisedExpenses(b), 22000);
  EXPECT_DOUBLE_EQ(exp.TotalDisallowableExpenses(b), 750);
  EXPECT_DOUBLE_EQ(exp.AllowableExpenses(b), 21250);
  // The allowances are summed from their parts, 1,000 + 200, and the charges from 300 + 100, so
  // the stored totals of 99,999 must leave no trace in any later figure.
  EXPECT_DOUBLE_EQ(E.Engine.CAPITAL().TotalCapitalAllowances(b), 1200);
  EXPECT_DOUBLE_EQ(E.Engine.CAPITAL().TotalBalancingCharges(b), 400);

  EXPECT_DOUBLE_EQ(Turnover().GrossProfit(b), 37000);
  // Gross profit 37,000 plus other income 600 less overheads 9,000 is 28,600. Additions are 750 +
  // 150 + 400 = 1,300 and deductions 1,200 + 400 = 1,600, hence 28,300 for tax.
  EXPECT_DOUBLE_EQ(Turnover().NetProfitAboveLimit(b), 28600);
  EXPECT_DOUBLE_EQ(Turnover().TotalAdditionsToNetProfit(b), 1300);
  EXPECT_DOUBLE_EQ(Turnover().TotalDeductionsFromNetProfit(b), 1600);
  EXPECT_DOUBLE_EQ(Turnover().NetProfitForTaxPurposes(b), 28300);
  EXPECT_EQ(Turnover().NetProfitBelowLimit(b), 0);  // over the limit

  b.Income.ShortAccountsExpenses = 300;  // subtracted as well, whatever the route
  // The short figure replaces the itemised 21,250 here, yet in the profit for tax below it comes
  // off on top of the itemised costs: 28,300 - 300 = 28,000.
  EXPECT_DOUBLE_EQ(exp.AllowableExpenses(b), 300);
  EXPECT_DOUBLE_EQ(Turnover().NetProfitForTaxPurposes(b), 28000);
}

// The same steps for a business and for a partner's share.
TEST_F(TSelfEmploymentProfits, TaxableProfitAfterOverlapAdjustmentsAndLosses) {
  struct Case {
    const char* What;
    double Profit, Basis, OverlapUsed, Farmers, ChangeOfBasis, LossesBroughtForward, Other;
    double AllowableLoss, NetProfit, LossesUsed, Taxable;
  };
  // Profit plus basis less overlap relief is settled first, and a result below 0 becomes the
  // allowable loss. Averaging and change of basis are then added to what is left, with a floor of
  // 0: the first case gives 1,000 + 200 - 2,000 = -800, a loss of 800, and still a net profit of
  // 300 + 100 = 400. In the last, 4,200 - 100 = 4,100, less losses 1,000, plus other income 50, is
  // 3,150.
  const Case cases[] = {
      {"a loss after overlap, positive farmers' and change of basis", 1000, 200, 2000, 300, 100, 0,
       0, 800, 400, 0, 400},
      {"a loss, adjustments adding up below 0", 1000, 0, 1500, 300, -400, 200, 75, 500, 0, 0, 75},
      {"losses brought forward above the net profit", 5000, 0, 0, 0, 0, 7000, 250, 0, 5000, 5000,
       250},
      {"a profit with every adjustment", 5000, -500, 300, -200, 100, 1000, 50, 0, 4100, 1000, 3150},
  };
  for (const auto& c : cases) {
    TBusiness& b = Business();
    // No expenses are entered, so the turnover is the profit the steps start from.
    b.Income.Turnover = c.Profit;
    b.Allowance.BasisPeriodAdjustment = c.Basis;
    b.Allowance.OverlapReliefUsed = c.OverlapUsed;
    b.Allowance.FarmersAveragingAdjustment = c.Farmers;
    b.Allowance.CashAccountingAdjustment = c.ChangeOfBasis;
    b.Losses.LossesBroughtForward = c.LossesBroughtForward;
    b.TaxableProfit.AnyOtherIncome = c.Other;
    EXPECT_NEAR(Self().AllowableLoss(b), c.AllowableLoss, Penny) << c.What;
    EXPECT_NEAR(Self().NetProfit(b), c.NetProfit, Penny) << c.What;
    // Losses brought forward are used only up to the net profit, 5,000 of 7,000 in the third case,
    // and never against other income, which stays taxable at 250.
    EXPECT_NEAR(Self().LossesBroughtForwardUsed(b), c.LossesUsed, Penny) << c.What;
    EXPECT_NEAR(Self().TotalTaxableProfits(b), c.Taxable, Penny) << c.What;

    TIndPartner& p = Partner();
    p.ShareOfProfits = c.Profit;
    p.AdjustmentDiffers = c.Basis;
    p.OverlapReliefUsed = c.OverlapUsed;
    p.FarmersAveraging = c.Farmers;
    p.CashAccountingAdjustment = c.ChangeOfBasis;
    p.LossesBroughtForward = c.LossesBroughtForward;
    p.AmountsNeeded = c.Other;
    EXPECT_NEAR(PartProfit().AllowableLoss(p), c.AllowableLoss, Penny) << c.What;
    EXPECT_NEAR(PartProfit().NetProfit(p), c.NetProfit, Penny) << c.What;
    EXPECT_NEAR(PartProfit().LossesBroughtForwardUsed(p), c.LossesUsed, Penny) << c.What;
    EXPECT_NEAR(PartProfit().TotalTaxableProfits(p), c.Taxable, Penny) << c.What;
  }
}

TEST_F(TSelfEmploymentProfits, APartnersShareIsTheLossEnteredWhenNoProfitIs) {
  TIndPartner& p = Partner();
  p.AllowableLoss = 500;
  EXPECT_EQ(PartProfit().ShareOfProfitOrLoss(p), -500);
  EXPECT_EQ(PartProfit().AllowableLoss(p), 500);
  EXPECT_EQ(PartProfit().NetProfit(p), 0);
  EXPECT_EQ(PartProfit().TotalTaxableProfits(p), 0);

  p.ShareOfProfits = 2000;  // a profit entered wins
  p.ForeignTaxDeduction = 2500;
  // The entered loss is now ignored: 2,000 - 2,500 = -500. Had it still been the starting point,
  // the result would be -3,000.
  EXPECT_EQ(PartProfit().ProfitAfterOverlap(p), -500);
  EXPECT_EQ(PartProfit().AllowableLoss(p), 500);
}

TEST_F(TSelfEmploymentProfits, TotalsAddEveryBusinessAndEveryPartnership) {
  EXPECT_EQ(Self().TotalTaxableProfitsAllBusinesses(), 0);
  EXPECT_EQ(PartProfit().TotalShareOfIncomeNotAt10Or20(), 0);

  Business().Income.Turnover = 3000;
  Business().TaxableProfit.AnyOtherIncome = 100;
  // This business has no turnover, so the overlap relief alone makes a loss of 700. It goes to the
  // total of losses and does not reduce the taxable 3,100 + 1,000 = 4,100.
  E.Doc.Income.SelfEmployment.Businesses.Add().Allowance.OverlapReliefUsed = 700;
  E.Doc.Income.SelfEmployment.Businesses.Add().Income.Turnover = 1000;
  EXPECT_NEAR(Self().TotalTaxableProfitsAllBusinesses(), 4100, Penny);
  EXPECT_NEAR(Self().TotalAllowableLoss(), 700, Penny);

  Partner().ShareOfProfits = 4000;
  Partner().OtherUKAllocatedIncome = 600;
  Partner().OtherTaxedIncomeShare = 300;
  Partner().OtherTaxedIncomeTaxNoTCR = 50;
  Partner().ShareNotionalIncomeTax = 20;
  TIndPartner& second = E.Doc.Income.Partnerships.Add();
  second.AllowableLoss = 900;
  second.ShareNotionalIncomeTax = 5;
  // The share is 4,000 + 600 + 300 less the tax of 50; the notional tax of 20 has no part in it.
  // The second partnership's loss of 900 leaves the total below at 4,850 too.
  EXPECT_NEAR(PartProfit().ShareOfIncomeNotAt10Or20(Partner()), 4850, Penny);
  EXPECT_NEAR(PartProfit().TotalShareOfIncomeNotAt10Or20(), 4850, Penny);
  EXPECT_NEAR(PartProfit().TotalAllowableLoss(), 900, Penny);
  EXPECT_NEAR(PartProfit().TotalShareNotionalIncomeTax(), 25, Penny);
}
