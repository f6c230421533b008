/*
 * Checks how overseas income turns into amounts chargeable, foreign tax rates and totals. Entries
 * go into the document's foreign section, and the engine's calculators are read for single items
 * and for whole lists: savings and dividends, let property and premiums, pensions and other
 * income, remittances, and income entered elsewhere. The total for pensions and the like also
 * draws on property, premium and remittance figures, so a change to those shows up there too.
 * Entries are altered between reads with no Recompute, so a figure kept from an earlier read would
 * fail these tests.
 */
#include "EngineFixture.h"

#include "engine/TForElse.h"
#include "engine/TForOthr.h"
#include "engine/TForProp.h"
#include "engine/TForRem.h"
#include "engine/TForSandI.h"

#include <gtest/gtest.h>

namespace {

// Foreign() reaches the document the engine is attached to, so an entry written through it is seen
// by the next calculator read. The lists indexed at 0 below already hold a blank item in a new
// document.
struct TForeignIncome : ::testing::Test {
  TEngineOnDocument E;
  TForeign& Foreign() { return E.Doc.Income.Foreign; }
  TForSandI& SandI() { return E.Engine.ForSandI(); }
  TForProp& Prop() { return E.Engine.ForProp(); }
  TForOthr& Othr() { return E.Engine.ForOthr(); }
};

// Overwrites all four fields, so a table row leaves nothing in them for the next one. Other
// fields, such as UKTax, keep their values.
template <class TItem>
void Fill(TItem& item, int unremittable, double beforeTax, double foreignTax, double entered) {
  item.Unremittable = unremittable;
  item.AmountBeforeTax = beforeTax;
  item.ForeignTax = foreignTax;
  item.AmountChargeable = entered;
}

}  // namespace

TEST_F(TForeignIncome, StandardItemsTakeTheEnteredAmountUnlessUnremittableWhereTested) {
  struct Case {
    const char* What;
    int Unremittable;
    double BeforeTax, ForeignTax, Entered;
    double Chargeable, Rate;           // where the list tests unremittable income
    double ChargeableUntested;         // where it does not
  };
  // An entered amount of 0 counts as not entered, and the amount before tax is charged instead.
  // The rate is foreign tax over the amount before tax, not over the entered amount: the second
  // row gives 150 / 1,000 = 0.15, where 800 would give 0.1875. Zero before tax must be caught
  // ahead of the division, while a negative amount keeps its sign: 50 / -500.
  const Case cases[] = {
      {"unremittable: nothing chargeable, still a rate", 1, 1000, 150, 0, 0, 0.15, 1000},
      {"entered amount chargeable stands", 0, 1000, 150, 800, 800, 0.15, 800},
      {"unremittable with an entered amount", 1, 1000, 0, 800, 0, 0, 800},
      {"nothing before tax: rate 0", 0, 0, 50, 0, 0, 0, 0},
      {"negative before tax: negative rate", 0, -500, 50, 0, -500, -0.1, -500},
  };
  for (const auto& c : cases) {
    TForeignSaving& saving = Foreign().Savings[0];
    Fill(saving, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    EXPECT_DOUBLE_EQ(SandI().InterestAmountChargeable(saving), c.Chargeable) << c.What;
    EXPECT_DOUBLE_EQ(SandI().InterestForeignTaxRate(saving), c.Rate) << c.What;
    // The foreign tax is passed on whole, even for an unremittable item with nothing chargeable.
    EXPECT_DOUBLE_EQ(SandI().InterestReliefForeignTax(saving), c.ForeignTax) << c.What;

    TForeignDividend& dividend = Foreign().Dividends[0];
    Fill(dividend, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    EXPECT_DOUBLE_EQ(SandI().DividendAmountChargeable(dividend), c.Chargeable) << c.What;

    TForeignOtherIncomePension& pension = Foreign().OtherIncome.Pensions[0];
    Fill(pension, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    EXPECT_DOUBLE_EQ(Othr().PensionAmountChargeable(pension), c.Chargeable) << c.What;
    EXPECT_DOUBLE_EQ(Othr().PensionForeignTaxRate(pension), c.Rate) << c.What;

    TForeignOtherIncomeSSBenefit& benefit = Foreign().OtherIncome.SocialSecurityBenefits[0];
    Fill(benefit, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    EXPECT_DOUBLE_EQ(Othr().BenefitAmountChargeable(benefit), c.Chargeable) << c.What;

    TForeignTrustIncome& trustDividend = Foreign().TrustDividends[0];
    Fill(trustDividend, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    // The flag is set on trust dividends too but does not affect their amount, so the first row
    // gives 1,000 here and 0 for savings.
    EXPECT_DOUBLE_EQ(SandI().TrustDividendAmountChargeable(trustDividend), c.ChargeableUntested)
        << c.What;
    EXPECT_DOUBLE_EQ(SandI().TrustDividendForeignTaxRate(trustDividend), c.Rate) << c.What;

    TForeignTrustOtherIncome& trustOther = Foreign().TrustOtherIncome[0];
    Fill(trustOther, c.Unremittable, c.BeforeTax, c.ForeignTax, c.Entered);
    EXPECT_DOUBLE_EQ(Othr().TrustOtherIncomeAmountChargeable(trustOther), c.ChargeableUntested)
        << c.What;

    TForeignRemittanceDividend& remitted = Foreign().RemittanceDividends[0];
    remitted.AmountBeforeTax = c.BeforeTax;
    remitted.ForeignTax = c.ForeignTax;
    remitted.AmountChargeable = c.Entered;
    EXPECT_DOUBLE_EQ(E.Engine.ForRem().AmountChargeable(remitted), c.ChargeableUntested) << c.What;
    EXPECT_DOUBLE_EQ(E.Engine.ForRem().ForeignTaxRate(remitted), c.Rate) << c.What;
  }
}

TEST_F(TForeignIncome, SavingsTotalsAddTheListsInOrder) {
  EXPECT_EQ(SandI().TotalAmountChargeableOnInterestEtc(), 0);
  EXPECT_EQ(SandI().TotalUKTaxOnDividendsOverseas(), 0);

  Fill(Foreign().Savings[0], 1, 1000, 0, 0);
  Foreign().Savings[0].UKTax = 40;
  Fill(Foreign().Savings.Add(), 0, 300, 0, 0);
  Foreign().Savings[1].UKTax = 5;
  Fill(Foreign().Dividends[0], 0, 200, 0, 0);
  Fill(Foreign().TrustDividends[0], 1, 70, 0, 0);
  Foreign().TrustDividends[0].UKTax = 7;
  // The unremittable 1,000 drops out and leaves 300, yet its UK tax stays in the next total: 40 +
  // 5.
  EXPECT_DOUBLE_EQ(SandI().TotalAmountChargeableOnInterestEtc(), 300);
  EXPECT_DOUBLE_EQ(SandI().TotalUKTaxOnInterestEtc(), 45);
  EXPECT_DOUBLE_EQ(SandI().TotalAmountChargeableOnDividends(), 200);
  // The trust dividend's 70 counts in spite of its flag, and the 200 of ordinary dividends stays
  // out.
  EXPECT_DOUBLE_EQ(SandI().TotalAmountChargeableOnDividendsOverseas(), 70);
  EXPECT_DOUBLE_EQ(SandI().TotalUKTaxOnDividendsOverseas(), 7);
}

namespace {

// Rents 10,000, expenses 4,000, private use 500, capital allowances 1,000.
void LetProperty(TForeignProperty& p, double lossesBroughtForward) {
  // Clearing matters when a property is reused: expenses or foreign tax from an earlier step would
  // otherwise enter the new figures.
  p.Clear();
  p.TotalRents = 10000;
  p.Repairs = 3000;
  p.LegalCosts = 1000;
  // Private use is added back to the profit: 10,000 - 4,000 + 500 - 1,000 = 5,500.
  p.PrivateUse = 500;
  p.CapitalAllowances = 1000;
  p.LossesBroughtForward = lossesBroughtForward;
}

}  // namespace

TEST_F(TForeignIncome, LetPropertySetsOffItsLossesBroughtForward) {
  struct Case {
    double BroughtForward, TaxableProfits, CarryForward;
  };
  // Losses brought forward can use up the profit but not push it below 0. From 5,500, 2,000 leaves
  // 3,500 taxable; 6,000 leaves nothing taxable and 500 to carry on.
  for (const Case c : {Case{2000, 3500, 0}, Case{6000, 0, 500}}) {
    TForeignProperty& p = Foreign().Properties[0];
    LetProperty(p, c.BroughtForward);
    EXPECT_DOUBLE_EQ(Prop().TaxableProfitOrAllowableLoss(p), 5500) << c.BroughtForward;
    EXPECT_DOUBLE_EQ(Prop().TotalTaxableProfits(p), c.TaxableProfits) << c.BroughtForward;
    EXPECT_DOUBLE_EQ(Prop().AmountChargeable(p), c.TaxableProfits) << c.BroughtForward;
    EXPECT_DOUBLE_EQ(Prop().LossToCarryForward(p), c.CarryForward) << c.BroughtForward;
    EXPECT_DOUBLE_EQ(Prop().ForeignRentalIncomeTotalTaxableProfitOrLoss(), c.TaxableProfits);
    EXPECT_DOUBLE_EQ(Prop().ForeignRentalIncomeTotalLossToCarryForward(), c.CarryForward);
  }
}

TEST_F(TForeignIncome, PropertyLossesAndCurrentYearLossesOfOthers) {
  TForeignProperty& p = Foreign().Properties[0];
  p.TotalRents = 1000;
  p.OtherExpenses = 2000;
  p.LossesBroughtForward = 300;
  p.ForeignTax = 100;
  // The loss is given as a positive amount, 2,000 - 1,000, and the 300 brought forward is added to
  // it to make 1,300.
  EXPECT_DOUBLE_EQ(Prop().AdjustedLoss(p), 1000);
  EXPECT_DOUBLE_EQ(Prop().LossToCarryForward(p), 1300);
  EXPECT_DOUBLE_EQ(Prop().AmountChargeable(p), 0);
  // The rate is measured on the year's own result, 100 / -1,000, without the 300 brought forward.
  EXPECT_DOUBLE_EQ(Prop().ForeignTaxRate(p), -0.1);  // a loss with foreign tax sorts last

  LetProperty(p, 2000);
  p.CurrentYearLosses = 4000;
  // 3,500 is left after the losses brought forward, and 4,000 of current year losses takes it to
  // 0, not to -500.
  EXPECT_DOUBLE_EQ(Prop().TaxableProfitsAfterCurrentYearLosses(p), 0);
  // An entered amount replaces the computed one, even where the losses have brought that to 0.
  p.AmountChargeable = 1200;
  EXPECT_DOUBLE_EQ(Prop().AmountChargeable(p), 1200);
}

TEST_F(TForeignIncome, UnremittableLetPropertyKeepsItsAmountChargeableButLeavesTheProfitTotal) {
  TForeignProperty& p = Foreign().Properties[0];
  LetProperty(p, 2000);
  p.Unremittable = 1;
  EXPECT_TRUE(Prop().IsUnremittable(p));
  EXPECT_DOUBLE_EQ(Prop().AmountChargeable(p), 3500);
  // The flagged property still counts its 5,500 - 2,000 here; the flag takes effect in the profit
  // total below.
  EXPECT_DOUBLE_EQ(Prop().ForeignRentalIncomeTotalAmountChargeable(), 3500);
  EXPECT_DOUBLE_EQ(Prop().TotalTaxableProfitLetProperty(), 0);
  // Only chargeable premiums are looked at, so a flagged let property does not set this off.
  EXPECT_FALSE(Prop().AnyPremiumUnremittable());
}

TEST_F(TForeignIncome, PremiumGoesToThePremiumTotalsOnly) {
  TForeignProperty& let = Foreign().Properties[0];
  LetProperty(let, 0);
  let.UKTax = 60;
  let.ForeignTax = 550;
  // Relief is claimed unless the flag is cleared, so it has to be switched off here for the check
  // on any claim to come out false.
  let.ClaimRelief = 0;
  TForeignProperty& premium = Foreign().Properties.Add();
  premium.ChargeablePremium = 1;
  premium.TotalRents = 2000;
  premium.UKTax = 30;
  premium.ForeignTax = 200;
  premium.AmountChargeable = 0;

  // The let property getters answer 0 or false for a premium, whatever was entered. That keeps its
  // 2,000 and its 200 of foreign tax from being counted in both sets of totals.
  EXPECT_EQ(Prop().Rents(premium), 0);
  EXPECT_EQ(Prop().ForeignTax(premium), 0);
  EXPECT_EQ(Prop().AmountChargeable(premium), 0);
  EXPECT_FALSE(Prop().ClaimsTaxCreditRelief(premium));
  EXPECT_DOUBLE_EQ(Prop().TotalExpenditure(premium), 0);
  EXPECT_DOUBLE_EQ(Prop().PremiumRents(let), 0);

  EXPECT_DOUBLE_EQ(Prop().ForeignRentalIncomeTotalAmountChargeable(), 5500);
  EXPECT_DOUBLE_EQ(Prop().ForeignRentalIncomeTotalForeignTax(), 550);
  EXPECT_DOUBLE_EQ(Prop().TotalUKTax(), 60);
  EXPECT_DOUBLE_EQ(Prop().TotalChargeablePremiums(), 2000);
  EXPECT_DOUBLE_EQ(Prop().TotalPremiumsForeignTax(), 200);
  EXPECT_DOUBLE_EQ(Prop().TotalPremiumsUKTax(), 30);
  // With 0 entered the premium's rents are charged. An entered 1,500 then replaces them, and the
  // unremittable flag overrides both.
  EXPECT_DOUBLE_EQ(Prop().TotalPremiumsAmountChargeable(), 2000);
  EXPECT_TRUE(Prop().AnyChargeablePremium());
  EXPECT_FALSE(Prop().AnyClaimForTaxCreditRelief());

  premium.AmountChargeable = 1500;
  EXPECT_DOUBLE_EQ(Prop().TotalPremiumsAmountChargeable(), 1500);
  premium.Unremittable = 1;
  EXPECT_DOUBLE_EQ(Prop().TotalPremiumsAmountChargeable(), 0);
  EXPECT_TRUE(Prop().AnyPremiumUnremittable());
  // The two checks split by kind: a flagged premium shows up in the premium check and not in this
  // one.
  EXPECT_FALSE(Prop().IsUnremittable(premium));

  // The page totals take in the property, premium and remittance figures.
  Foreign().RemittanceDividends[0].AmountBeforeTax = 100;
  Foreign().RemittanceDividends[0].UKTax = 4;
  // The premium adds 0 because it is now unremittable, but its UK tax of 30 still counts in the
  // total below.
  EXPECT_DOUBLE_EQ(Othr().TotalAmountChargeableOnPensionsEtc(), 5500 + 0 + 100);
  EXPECT_DOUBLE_EQ(Othr().TotalUKTaxOnPensionsEtc(), 60 + 30 + 4);
}

TEST_F(TForeignIncome, OtherOverseasIncomeTotals) {
  TForeignOtherIncomePension& pension = Foreign().OtherIncome.Pensions[0];
  Fill(pension, 1, 1000, 150, 0);
  pension.UKTax = 20;
  Fill(Foreign().OtherIncome.SocialSecurityBenefits[0], 0, 400, 0, 0);
  Fill(Foreign().TrustOtherIncome[0], 0, 0, 0, 250);
  Foreign().TrustOtherIncome[0].UKTax = 3;
  // The unremittable pension adds nothing, the benefit 400, and the trust income its entered 250
  // although it has no amount before tax.
  EXPECT_DOUBLE_EQ(Othr().ItemsAmountChargeable(), 650);
  EXPECT_DOUBLE_EQ(Othr().TotalAmountChargeableOnPensionsEtc(), 650);
  EXPECT_DOUBLE_EQ(Othr().ItemsUKTax(), 23);
  EXPECT_DOUBLE_EQ(Othr().TotalUKTaxOnPensionsEtc(), 23);
  // Totals before tax ignore the unremittable flag, so the pension's 1,000 is here though none of
  // it is chargeable.
  EXPECT_DOUBLE_EQ(Othr().TotalPensionsAmountBeforeTax(), 1000);
  EXPECT_DOUBLE_EQ(Othr().TotalPensionsUKTax(), 20);
}

TEST_F(TForeignIncome, IncomeEnteredElsewhereIsMeasuredOnTheAmountChargeable) {
  TForeignTaxCredit& item = Foreign().TaxCredits[0];
  item.AmountChargeable = 800;
  item.ForeignTax = 200;
  // These items have no amount before tax filled in, so the rate divides by the amount chargeable:
  // 200 / 800.
  EXPECT_DOUBLE_EQ(E.Engine.ForElse().ForeignTaxRate(item), 0.25);
  EXPECT_TRUE(E.Engine.ForElse().ClaimForTaxCreditRelief(item));
  item.AmountChargeable = 0;
  // With nothing chargeable the rate must be 0 rather than the result of a division by zero, even
  // though 200 of foreign tax remains.
  EXPECT_EQ(E.Engine.ForElse().ForeignTaxRate(item), 0);
}
