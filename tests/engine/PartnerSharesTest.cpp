/*
 * Checks how a partner's shares of partnership income turn into taxable amounts once losses,
 * foreign tax and overlap relief are taken. The tests write entries into the first partner of the
 * document and then ask the engine's calculators, passing that partner as the argument, with no
 * recompute in between. Calculator methods without an argument give the total over the partnership
 * list. The first test runs many rows over one shared partner, so it has to clear that partner
 * before each row.
 */
#include "EngineFixture.h"

#include "engine/TPARTFOREIGN.h"
#include "engine/TPARTPROP.h"
#include "engine/TPARTTAXED.h"
#include "engine/TPARTUNTAXED.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The accessors go back to the same document and engine on each call, so an entry written through
// Partner() is seen by the next calculator call.
struct TPartnerShares : ::testing::Test {
  TEngineOnDocument E;
  TIndPartner& Partner() { return E.Doc.Income.Partnerships[0]; }
  TPARTPROP& Prop() { return E.Engine.PARTPROP(); }
  TPARTFOREIGN& Foreign() { return E.Engine.PARTFOREIGN(); }
  TPARTUNTAXED& Untaxed() { return E.Engine.PARTUNTAXED(); }
};

}  // namespace

// The three streams treat losses differently. Property lets an entered carry-forward limit the
// loss used, other foreign caps the loss used at the profit after foreign tax, and other UK lets a
// negative income through as a negative loss used.
TEST_F(TPartnerShares, EachStreamUsesItsLossesByItsOwnRule) {
  struct TCell {
    const char* What;
    // A std::function is needed because the lambdas capture the fixture, a number or another fill.
    std::function<void(TIndPartner&)> Fill;
    std::function<double(const TIndPartner&)> Read;
    double Expected;
  };
  const auto propertyWith = [](double toCarryForward) {
    // Captures by value, since the returned lambda outlives the parameter. With 0 entered, all 300
    // brought forward is used and 400 + 300 - 300 = 400 goes forward. With 250 entered, only 300 -
    // 250 = 50 is used, which leaves 950 taxable.
    return [=](TIndPartner& p) {
      p.LPAllocatedProfit = 1000;
      p.LPAllocatedLoss = 400;  // only the profit counts
      p.LPLossBroughtForward = 300;
      p.LPLossToCarryForward = toCarryForward;
    };
  };
  const auto otherForeign = [](TIndPartner& p) {
    // The profit after tax is 1000 + 200 - 300 = 900, and that caps the use of the 1400 brought
    // forward. Without the entered 200, the amount carried forward is 1400 - 900 + 50 + 10 = 560.
    p.OtherForeignAllocatedProfit = 1000;
    p.OtherForeignAdjustmentToProfit = 200;
    p.OtherForeignTaxNoTCR = 300;
    p.OtherForeignAllocatedLoss = 50;
    p.OtherForeignAdjustmentToLoss = 10;
    p.OtherForeignLossBroughtForward = 1400;
    p.OtherForeignLossCarriedForward = 200;
  };
  const auto negativeOtherUK = [](TIndPartner& p) {
    // The loss used is -200, so the taxable amount is -200 + 200 = 0 and the loss carried forward
    // grows to 500 + 200 = 700.
    p.OtherUKAdjustmentToIncome = -200;
    p.OtherUKLossBroughtForward = 500;
  };
  const TCell cells[] = {
      {"property: profit and loss entered", propertyWith(0),
       [&](const TIndPartner& p) { return Prop().AllocatedProfitOrLoss(p); }, 1000},
      {"property: taxable after losses", propertyWith(0),
       [&](const TIndPartner& p) { return Prop().TaxableProfitAfterLosses(p); }, 700},
      {"property: carried forward entered 0 is computed", propertyWith(0),
       [&](const TIndPartner& p) { return Prop().LossCarriedForward(p); }, 400},
      {"property: carried forward entered above 0 is kept", propertyWith(250),
       [&](const TIndPartner& p) { return Prop().LossCarriedForward(p); }, 250},
      {"property: the entry limits the loss used", propertyWith(250),
       [&](const TIndPartner& p) { return Prop().TaxableProfitAfterLosses(p); }, 950},
      {"property: a loss alone uses nothing",
       [](TIndPartner& p) {
         p.LPAllocatedLoss = 400;
         p.LPLossBroughtForward = 300;
       },
       [&](const TIndPartner& p) { return Prop().LossCarriedForward(p); }, 700},
      {"other foreign: profit after tax less losses", otherForeign,
       [&](const TIndPartner& p) { return Foreign().OtherForeignTaxableProfit(p); }, 0},
      {"other foreign: loss used at most the profit", otherForeign,
       [&](const TIndPartner& p) { return Foreign().OtherForeignLossUsed(p); }, 900},
      {"other foreign: carried forward as entered", otherForeign,
       [&](const TIndPartner& p) { return Foreign().OtherForeignLossCarriedForward(p); }, 200},
      {"other foreign: carried forward with the adjusted loss",
       [&](TIndPartner& p) {
         otherForeign(p);
         p.OtherForeignLossCarriedForward = 0;
       },
       [&](const TIndPartner& p) { return Foreign().OtherForeignLossCarriedForward(p); }, 560},
      {"other UK: a negative income gives a negative loss used", negativeOtherUK,
       [&](const TIndPartner& p) { return Untaxed().OtherUKLossUsed(p); }, -200},
      {"other UK: which raises the loss carried forward", negativeOtherUK,
       [&](const TIndPartner& p) { return Untaxed().OtherUKLossCarriedForward(p); }, 700},
      {"other UK: and leaves nothing taxable", negativeOtherUK,
       [&](const TIndPartner& p) { return Untaxed().OtherUKTaxableProfit(p); }, 0},
  };
  for (const auto& c : cells) {
    TIndPartner& p = Partner();
    // Entries of the previous row would otherwise remain, as a fill sets only the fields it needs.
    p.Clear();
    c.Fill(p);
    EXPECT_NEAR(c.Read(p), c.Expected, Penny) << c.What;
  }
}

TEST_F(TPartnerShares, UntaxedIncomeAfterOverlapReliefAndPropertyLosses) {
  TIndPartner& p = Partner();
  p.UKSavingsAllocatedIncome = 1000;
  p.ForeignSavingsAllocatedIncome = 800;
  p.ForeignSavingsAdjustment = 100;
  p.ForeignSavingsTaxNoTCR = 50;
  p.OffshoreFundsAllocatedIncome = 600;
  p.OffshoreFundsTaxNoTCR = 100;
  p.OtherUKAllocatedIncome = 300;
  p.LPAllocatedProfit = 200;
  // Savings give 1000 + (800 + 100 - 50) = 1850. The other income is 600 - 100 offshore, 300 other
  // UK and 200 property, together 1000.
  EXPECT_NEAR(Untaxed().UntaxedIncomeLiableAt20(p), 1850, Penny);
  EXPECT_NEAR(Untaxed().TotalUntaxedOtherIncome(p), 1000, Penny);
  EXPECT_NEAR(Untaxed().UntaxedNonSavingsIncome(p), 1000, Penny);

  p.OtherOverlapReliefUsed = 1200;  // above the untaxed other income: 0
  p.LPLossSetAgainstOtherProperty = 100;
  EXPECT_NEAR(Untaxed().UntaxedAfterOverlap(p), 0, Penny);
  EXPECT_NEAR(Untaxed().UntaxedNonSavingsIncome(p), 0, Penny);
  // Relief has already brought the income to 0, so the property loss of 100 shows up as a positive
  // loss while the income stays at 0. The savings total of 1850 is untouched by either.
  EXPECT_NEAR(Untaxed().UntaxedNonSavingsLoss(p), 100, Penny);
  EXPECT_NEAR(Untaxed().TotalUntaxedNonSavingsLoss(), 100, Penny);
  EXPECT_NEAR(Untaxed().TotalUntaxedIncomeLiableAt20(), 1850, Penny);
}

TEST_F(TPartnerShares, ForeignTaxAboveTheShareReducesTheTotal) {
  TIndPartner& first = Partner();
  first.DividendShare = 100;
  first.DividendForeignTaxNoTCR = 150;
  first.SavingsShare = 200;
  first.SavingsForeignTaxNoTCR = 20;
  first.OtherTaxedIncomeShare = 50;
  first.OtherTaxedIncomeTaxNoTCR = 80;
  // The reference first is read again after this Add, so the test depends on list items staying in
  // place when the list grows.
  TIndPartner& second = E.Doc.Income.Partnerships.Add();
  second.DividendShare = 400;
  second.SavingsShare = 300;
  TPARTTAXED& taxed = E.Engine.PARTTAXED();
  EXPECT_NEAR(taxed.TaxedIncomeLiableAt10(first), -50, Penny);
  EXPECT_NEAR(taxed.OtherTaxedIncome(first), -30, Penny);
  // The negative share is not floored at 0: -50 + 400 = 350. At 20 the sum is 200 - 20 + 300 =
  // 480.
  EXPECT_NEAR(taxed.TotalTaxedIncomeLiableAt10(), 350, Penny);
  EXPECT_NEAR(taxed.TotalTaxedIncomeLiableAt20(), 480, Penny);
}
