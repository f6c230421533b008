/*
 * Checks how life insurance gains are totalled, spread over policy years and relieved by top
 * slicing. The tests fill the policy lists in the document, recompute, and follow the gains from
 * the UK and foreign calculators into income sorting, the top-slicing calculation and the final
 * relief. Gains with and without tax treated as paid are kept apart on the way. Some totals are
 * memoised, so list changes reach them only after a recompute.
 */
#include "EngineFixture.h"

#include "engine/TFORLIFE.h"
#include "engine/TLifeIns.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTTAX.h"
#include "engine/TTopopt.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TGainYears = std::pair<double, int>;

template <class T> void FillGains(TOwningList<T>& list, const std::vector<TGainYears>& gains) {
  // Clearing first lets a looping test refill the same document without keeping the previous
  // case's policies.
  list.Clear();
  for (const auto& [gain, years] : gains) {
    T& item = list.Add();
    item.Gain = gain;
    item.Years = years;
  }
}

struct TLifeGains : ::testing::Test {
  TEngineOnDocument E;
  TLifeInsurance& Policies() { return E.Doc.Income.Savings.LifeInsurance; }
  TLifeIns& Uk() { return E.Engine.LifeIns(); }
};

}  // namespace

TEST_F(TLifeGains, EachKindOfGainPerYear) {
  struct Case {
    const char* What;
    std::vector<TGainYears> NoTax, TaxPaid, VoidIsas;
    double NoTaxPerYear, TaxPaidPerYear, VoidIsaPerYear;
  };
  // UK policies are divided one by one, so 1,000 over 4 years gives 250 and a policy of 0 years
  // adds nothing. Void ISAs are pooled first: (600 + 400) / (2 + 3) = 200. If their years add up
  // to 0, the whole 1,000 counts, which also avoids a division by zero.
  const Case cases[] = {
      {"a policy of no complete year adds nothing",
       {{1000, 4}, {500, 0}},
       {{900, 3}, {300, 0}},
       {},
       250,
       300,
       0},
      {"void ISAs sliced as one total", {}, {}, {{600, 2}, {400, 3}}, 0, 0, 200},
      {"void ISAs of no year count whole", {}, {}, {{600, 0}, {400, 0}}, 0, 0, 1000},
  };
  for (const auto& c : cases) {
    FillGains(Policies().NoTaxGains, c.NoTax);
    FillGains(Policies().TaxPaidGains, c.TaxPaid);
    FillGains(Policies().VoidISAs, c.VoidIsas);
    E.Recompute();
    EXPECT_DOUBLE_EQ(Uk().NoTaxGainsPerYear(), c.NoTaxPerYear) << c.What;
    EXPECT_DOUBLE_EQ(Uk().TaxPaidGainsPerYear(), c.TaxPaidPerYear) << c.What;
    EXPECT_DOUBLE_EQ(Uk().VoidIsaGainsPerYear(), c.VoidIsaPerYear) << c.What;
  }
}

TEST_F(TLifeGains, TotalsAndTheTaxTreatedAsPaid) {
  FillGains(Policies().NoTaxGains, {{1000, 4}, {500, 0}});
  FillGains(Policies().TaxPaidGains, {{900, 3}, {300, 0}});
  FillGains(Policies().VoidISAs, {{600, 2}, {400, 3}});
  // The indexes rely on the two entries just added, and refilling the list afterwards would
  // discard these amounts.
  Policies().VoidISAs[0].TaxDeducted = 60;
  Policies().VoidISAs[1].TaxDeducted = 40;
  E.Doc.Income.Pensions.AVCRefund = 780;
  E.Doc.Income.Pensions.AVCRefundNotionalTax = 220;
  E.Recompute();

  EXPECT_DOUBLE_EQ(Uk().NoTaxGains(), 1500);
  EXPECT_DOUBLE_EQ(Uk().VoidIsaGains(), 1000);
  EXPECT_DOUBLE_EQ(Uk().VoidIsaTaxDeducted(), 100);
  EXPECT_DOUBLE_EQ(Uk().VoidIsaYears(), 5);
  EXPECT_DOUBLE_EQ(Uk().NoTaxAndVoidIsaGains(), 2500);
  EXPECT_DOUBLE_EQ(Uk().TaxPaidGains(), 1200);
  // Tax is treated as paid on the tax-paid gains alone, at C9: 1,200 x 0.22 = 264.
  EXPECT_NEAR(Uk().TaxTreatedAsPaid(), 264, Penny);
  EXPECT_DOUBLE_EQ(Uk().SurplusAvcRefundsPlusNotionalTax(), 1000);
  EXPECT_DOUBLE_EQ(Uk().SurplusAvcNotionalTax(), 220);
  // The sum is 1,500 + 1,000 + 1,200 of gains plus 1,000 of refund with its notional tax.
  EXPECT_DOUBLE_EQ(Uk().TotalGainsAndRefunds(), 4700);

  TSORTINC& sort = E.Engine.SORTINC();
  EXPECT_DOUBLE_EQ(sort.LifeGainsNoTaxTreatedAsPaid(), 2500);
  EXPECT_DOUBLE_EQ(sort.LifeGainsTaxTreatedAsPaid(), 1200);
}

// The memo of the no-tax gains is kept on purpose, as the sum with the void
// ISAs is not.
TEST_F(TLifeGains, TheNoTaxGainsKeepTheirFirstReadUntilReset) {
  FillGains(Policies().NoTaxGains, {{1000, 4}});
  E.Recompute();
  EXPECT_DOUBLE_EQ(Uk().NoTaxGains(), 1000);

  Policies().NoTaxGains.Add().Gain = 500;
  EXPECT_DOUBLE_EQ(Uk().NoTaxGains(), 1000);
  // The sum goes back to the list and sees the added 500, so until the recompute it differs from
  // the memoised total above.
  EXPECT_DOUBLE_EQ(Uk().NoTaxAndVoidIsaGains(), 1500);
  E.Recompute();
  EXPECT_DOUBLE_EQ(Uk().NoTaxGains(), 1500);
}

// C9 0.22: the notional tax covers tax / C9 of the gain, not capped at it.
TEST_F(TLifeGains, AForeignGainIsSplitAtItsNotionalTax) {
  struct Case {
    const char* What;
    double Gain, NotionalTax;
    int Years;
    double Covered, Without, PerYear;
  };
  // Tax of 300 covers 300 / 0.22 = 1,363.64, more than the gain, and the uncovered part stops at
  // 0. The split does not depend on the years: with 0 years only the yearly figure becomes 0.
  const Case cases[] = {
      {"wholly covered", 1000, 220, 5, 1000, 0, 200},
      {"covered beyond the gain", 1000, 300, 5, 1363.64, 0, 200},
      {"half covered", 1000, 110, 4, 500, 500, 250},
      {"no notional tax", 1000, 0, 4, 0, 1000, 250},
      {"no complete year", 1000, 110, 0, 500, 500, 0},
  };
  TForeignOtherIncomeLifeInsList& list = E.Doc.Income.Foreign.OtherIncome.LifeInsurance;
  list.Clear();
  // Taken before the recompute and used after it, so a recompute must leave the calculator at the
  // same address.
  TFORLIFE& foreign = E.Engine.FORLIFE();
  for (const auto& c : cases) {
    TForeignOtherIncomeLifeIns& item = list.Add();
    item.AmountOfGain = c.Gain;
    item.NotionalTax = c.NotionalTax;
    item.NumberOfYears = c.Years;
    // The methods that take an item are checked before any recompute; the totals are read only
    // after the one below the loop.
    EXPECT_DOUBLE_EQ(foreign.Gain(item), c.Gain) << c.What;
    EXPECT_NEAR(foreign.GainCoveredByNotionalTax(item), c.Covered, Penny) << c.What;
    EXPECT_NEAR(foreign.GainWithoutNotionalTax(item), c.Without, Penny) << c.What;
    EXPECT_NEAR(foreign.GainPerYear(item), c.PerYear, Penny) << c.What;
  }
  E.Recompute();
  EXPECT_DOUBLE_EQ(foreign.TotalGains(), 5000);
  EXPECT_NEAR(foreign.TotalGainsCoveredByNotionalTax(), 3363.64, Penny);
  EXPECT_NEAR(foreign.TotalGainsWithoutNotionalTax(), 2000, Penny);
  EXPECT_NEAR(foreign.TotalGainsPerYear(), 900, Penny);
  EXPECT_NEAR(E.Engine.SORTINC().ForeignNotionalTaxGains(), 3363.64, Penny);
  // Covered and uncovered parts are added, 3,363.64 + 2,000, so this exceeds the 5,000 of actual
  // gains by the 363.64 of excess cover.
  EXPECT_NEAR(E.Engine.Topopt().TotalLifeGains(), 5363.64, Penny);
}

// The worked example: other income of 30,000 and a gain of 10,000 over 5
// years, less the 4,385 of personal allowance, put 7,215 above the 28,400 of
// bands (2,886 at C11); sliced to 2,000 the gain leaves nothing above them, so
// the relief is 2,886 - 7,215 x C9.
TEST_F(TLifeGains, TopSlicingReliefOfTheWorkedExample) {
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Doc.Income.OtherIncome.OtherItems[0].AmountBeforeTax = 30000;
  FillGains(Policies().NoTaxGains, {{10000, 5}});
  E.Recompute();

  TTopopt& t = E.Engine.Topopt();
  EXPECT_NEAR(t.IncomeForTopSlicing(), 40000, Penny);
  EXPECT_NEAR(t.IncomeAboveBands(), 7215, Penny);
  EXPECT_NEAR(t.HigherRateTaxOnIncome(), 2886, Penny);
  EXPECT_NEAR(t.TotalGainsPerYear(), 2000, Penny);
  EXPECT_NEAR(t.YearsFactor(), 5, Penny);
  // With the 2,000 slice in place of the whole gain, 30,000 + 2,000 - 4,385 = 27,615, which is 785
  // short of the 28,400 of bands; the excess is held at 0, not negative.
  EXPECT_EQ(t.SlicedIncomeAboveBands(), 0);
  EXPECT_NEAR(E.Engine.TOTTAX().TopSlicingRelief(), 1298.70, Penny);
}
