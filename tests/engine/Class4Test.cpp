/*
 * Checks Class 4 contributions from the profit of each trade to the amount in the tax liability. A
 * test fills in businesses and partnerships, calls Recompute and reads TNICS, or the sorted income
 * and total tax that use the same document. Each trade's profit is first reduced by its own
 * brought-forward amount and floored at 0, then the trades are added up, the remaining adjustments
 * come off the total, and the band and the age exemption are applied last.
 */
#include "EngineFixture.h"

#include "engine/TNICS.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTTAX.h"

#include <gtest/gtest.h>

// With the shipped constants: C32 4,385, C33 23,435, C34 0.07, C35 07/04/1935,
// C36 07/04/1940.

namespace {

// Starts each test with a man of working age, so no exemption hides the amount due; the age test
// overwrites these answers itself.
struct TClass4 : ::testing::Test {
  TClass4() {
    E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    E.Doc.PersonalDetails.Male = 1;
  }
  TEngineOnDocument E;
  TBusiness& Business(int i = 0) { return E.Doc.Income.SelfEmployment.Businesses[i]; }
  TIndPartner& Partner(int i = 0) { return E.Doc.Income.Partnerships[i]; }
  TNICS& Nics() { return E.Engine.NICS(); }
};

}  // namespace

TEST_F(TClass4, TheBandTheCapAndTheAdjustments) {
  struct Case {
    const char* What;
    double Profit;
    int Excepted;
    double BroughtForward, LossesFromOthers, OtherAdjustments;
    double Class4Profits, Due, Adjustments, Excess;
  };
  // Due is 7% of the profits above 4,385, on at most 23,435: 28,820 is 24,435 above the limit, is
  // capped, and gives 1,640.45. For 20,000 the three adjustments leave 16,500, and 12,115 x 0.07 =
  // 848.05. Excess counts only the adjustments made to the total: the excepted trade has no profit
  // to set 500 + 200 against, so 700 is over, while its 300 brought forward is used up within the
  // trade.
  const Case cases[] = {
      {"profits at the lower limit", 4385, 0, 0, 0, 0, 4385, 0, 0, 0},
      {"a pound above it", 4386, 0, 0, 0, 0, 4386, 0.07, 0, 0},
      {"C32 + C33 + 1,000: the cap is C33 itself", 28820, 0, 0, 0, 0, 28820, 1640.45, 0, 0},
      {"every kind of adjustment", 20000, 0, 1000, 2000, 500, 16500, 848.05, 3500, 0},
      {"excepted: its adjustments still count", 10000, 1, 300, 500, 200, 0, 0, 1000, 700},
      {"brought forward above the profit", 5000, 0, 6000, 0, 0, 0, 0, 6000, 0},
      {"adjustments above the profits", 5000, 0, 0, 0, 7000, 0, 0, 7000, 2000},
  };
  for (const auto& c : cases) {
    // The same business is used for all rows, so each row has to set every field; one left out
    // would keep the value of the row before.
    TBusiness& b = Business();
    b.Income.Turnover = c.Profit;
    b.NI.Class4Exception = c.Excepted;
    b.NI.NICAdjustmentsBroughtForward = c.BroughtForward;
    b.NI.NICLossesFromOtherBusinesses = c.LossesFromOthers;
    b.NI.NICOtherAdjustments = c.OtherAdjustments;
    E.Recompute();
    EXPECT_NEAR(Nics().Class4Profits(), c.Class4Profits, Penny) << c.What;
    EXPECT_NEAR(Nics().Class4NicDue(), c.Due, Penny) << c.What;
    EXPECT_NEAR(Nics().Class4ProfitAdjustments(), c.Adjustments, Penny) << c.What;
    EXPECT_NEAR(Nics().ExcessAdjustments(), c.Excess, Penny) << c.What;
  }
}

// A trade's adjustments never reach another trade's profit, and its change of
// basis, already in its taxable profit, is taken back out before the floor.
TEST_F(TClass4, EachTradeIsFlooredTwice) {
  // Without a floor this trade would come to 500 - 400 - 500 = -400 and would lower the profit of
  // the others.
  TBusiness& b = Business();
  b.Allowance.CashAccountingAdjustment = 500;
  b.Losses.LossesBroughtForward = 400;  // taxable profit 100, less 500: floored
  TBusiness& second = E.Doc.Income.SelfEmployment.Businesses.Add();
  second.Income.Turnover = 10000;
  second.NI.NICAdjustmentsBroughtForward = 12000;  // floored, not -2,000
  Partner().ShareOfProfits = 20000;
  // Added to the taxable profit and taken out again, so the partnership is back at 20,000 before
  // its 1,500 brought forward.
  Partner().CashAccountingAdjustment = 1000;
  Partner().NICAdjustmentsBroughtForward = 1500;
  E.Recompute();

  EXPECT_NEAR(Nics().BusinessProfitBeforeAdjustments(b), 0, Penny);
  // This step still shows the negative figure; the floor comes in BusinessClass4Profit.
  EXPECT_NEAR(Nics().BusinessProfitLessBroughtForward(second), -2000, Penny);
  EXPECT_NEAR(Nics().BusinessClass4Profit(second), 0, Penny);
  EXPECT_NEAR(Nics().PartnershipProfitBeforeAdjustments(Partner()), 20000, Penny);
  EXPECT_NEAR(Nics().PartnershipClass4Profit(Partner()), 18500, Penny);
  // The brought-forward amounts are already off this total: 0 + 0 + 18,500. Passing on the second
  // trade's -2,000 would give 16,500.
  EXPECT_NEAR(Nics().Class4ProfitsBeforeAdjustments(), 18500, Penny);
  // Counts the amounts as entered, 12,000 + 1,500, even though only 10,000 of the first could be
  // used.
  EXPECT_NEAR(Nics().Class4ProfitAdjustments(), 13500, Penny);
}

TEST_F(TClass4, ExemptOnlyByTheAgeOfAManOrAWoman) {
  struct Case {
    const char* Born;
    int Male, Female;
    bool Exempt;
  };
  // Exempt means born strictly before the limit for the sex chosen. With neither sex chosen, or
  // without a valid date, the contributions stay due.
  const Case cases[] = {
      {"07/04/1935", 1, 0, false},  // born on C35
      {"06/04/1935", 1, 0, true},
      {"06/04/1940", 1, 0, false},  // a man's limit is C35
      {"06/04/1940", 0, 1, true},
      {"07/04/1940", 0, 1, false},
      {"01/01/1920", 0, 0, false},  // neither chosen
      {"31/02/1920", 1, 0, false},  // no valid date
      {"", 0, 1, false},
  };
  Business().Income.Turnover = 20000;
  for (const auto& c : cases) {
    E.Doc.PersonalDetails.DateOfBirth = c.Born;
    E.Doc.PersonalDetails.Male = c.Male;
    E.Doc.PersonalDetails.Female = c.Female;
    E.Recompute();
    EXPECT_EQ(Nics().Class4AgeExempt(), c.Exempt) << c.Born << " " << c.Male;
    // (20,000 - 4,385) x 0.07 = 1,093.05 whatever the age, because the exemption takes effect only
    // in Class4NicDue.
    EXPECT_NEAR(Nics().Class4NicBeforeExemption(), 1093.05, Penny) << c.Born;
    EXPECT_NEAR(Nics().Class4NicDue(), c.Exempt ? 0 : 1093.05, Penny) << c.Born << " " << c.Male;
  }
}

// Business: turnover 24,000 less cost of sales 6,000, other expenses 2,000 and
// capital allowances 1,000 gives 15,000. Partnership: share 9,000 less overlap
// relief 1,000 plus 500 not in the accounts gives 8,500; with 400 of other UK
// income and 300 of other taxed income less 100 foreign tax, 9,100 is trading
// income. Class 4: (15,000 + 8,500 - 4,385) x 0.07 = 1,338.05.
TEST_F(TClass4, ABusinessAndAPartnershipReachTheIncomeAndTheLiability) {
  TBusiness& b = Business();
  b.Income.Turnover = 24000;
  b.Income.CostOfSalesTotal = 6000;
  b.Income.OtherExpensesTotal = 2000;
  b.Allowance.CapAllOtherPlant = 1000;
  TIndPartner& p = Partner();
  p.ShareOfProfits = 9000;
  p.OverlapReliefUsed = 1000;
  p.AmountsNeeded = 500;
  p.OtherUKAllocatedIncome = 400;
  p.OtherTaxedIncomeShare = 300;
  p.OtherTaxedIncomeTaxNoTCR = 100;
  p.SavingsShare = 800;
  p.DividendShare = 90;
  E.Recompute();

  TSORTINC& sorted = E.Engine.SORTINC();
  EXPECT_NEAR(sorted.SelfEmploymentProfits(), 15000, Penny);
  // This includes the other untaxed and taxed income, but Class 4 is worked out on the 8,500
  // alone; using 9,100 would give 1,380.05 below.
  EXPECT_NEAR(sorted.PartnershipTradingProfits(), 9100, Penny);
  EXPECT_NEAR(sorted.PartnershipSavings(), 800, Penny);
  EXPECT_NEAR(sorted.PartnershipDividends(), 90, Penny);
  EXPECT_NEAR(E.Engine.TOTTAX().Class4Nic(), 1338.05, Penny);
}
