/*
 * Checks the non-trading side of a partnership: interest, dividends, UK and foreign property,
 * foreign income, and the statement totals with each partner's share of them. Entries go into the
 * document's partnership, the calculators turn them into figures, and PARTTOTALS gathers those
 * figures and splits them among partners. One rule recurs throughout: an entered amount above 0
 * wins, and otherwise the figure is computed from items or from a ratio. Several tests change the
 * same document step by step, so the order of their statements matters.
 */
#include "EngineFixture.h"

#include "engine/TPARTDIVIDENDS.h"
#include "engine/TPARTFOREIGNNOUKTAX.h"
#include "engine/TPARTFOREIGNPROPERTY.h"
#include "engine/TPARTFOREIGNUKTAX.h"
#include "engine/TPARTHOLLETS.h"
#include "engine/TPARTINTEREST.h"
#include "engine/TPARTOTHERRENTALS.h"
#include "engine/TPARTTOTALS.h"

#include <gtest/gtest.h>

#include <functional>

// With the shipped constants: F8 0.80, H7 0.90, C8 0.20.

namespace {

// Each test gets a fresh fixture, so entries build up within a test but not from one test to the
// next.
struct TPartnershipIncome : ::testing::Test {
  TEngineOnDocument E;
  TPartnership& P() { return E.Doc.Partnership; }
  TPSavings& Savings() { return P().Savings; }
  TPARTINTEREST& Interest() { return E.Engine.PARTINTEREST(); }
  TPARTDIVIDENDS& Dividends() { return E.Engine.PARTDIVIDENDS(); }
  TPARTTOTALS& Totals() { return E.Engine.PARTTOTALS(); }
  TPARTFOREIGNPROPERTY& ForeignProperty() { return E.Engine.PARTFOREIGNPROPERTY(); }

  // Fills the list's blank first item and adds one more, leaving a blank
  // third: blank items add 0.
  template <class TList, class F> void TwoItems(TList& list, F&& fill) {
    // The amounts make 800, and derived fields scale with them: v / 4 sums to 75 + 125 = 200, v *
    // 1.25 to 375 + 625 = 1000 and v / 8 to 37.5 + 62.5 = 100. The first item must already exist
    // in the list, because it is indexed and not added.
    fill(list[0], 300.0);
    fill(list.Add(), 500.0);
    list.Add();
  }
};

}  // namespace

// Each figure has its own total field in the document. Only a total above 0 replaces the sum of
// the items; 0 and a negative total both fall back to it.
TEST_F(TPartnershipIncome, AnEnteredTotalAbove0WinsOverTheItems) {
  TPInterest& in = Savings().Interest;
  TPUnitTrusts& ut = Savings().UnitTrusts;
  TPDividends& div = Savings().Dividends;
  TwoItems(in.InterestPaidNet, [](TInterestNet& i, double v) { i.AmountAfterTax = v; });
  TwoItems(in.OtherInvestmentIncome, [](TOtherSaving& i, double v) {
    i.AmountReceived = v;
    i.TaxDeducted = v / 4;
    i.GrossAmount = v * 1.25;
  });
  TwoItems(in.BankAndBuildingSocietyGross, [](TInterestGross& i, double v) { i.Amount = v; });
  TwoItems(in.NationalSavingsGross, [](TInterestGross& i, double v) { i.Amount = v; });
  TwoItems(in.OtherSavingsGross, [](TInterestGross& i, double v) { i.Amount = v; });
  TwoItems(ut.InterestUnits, [](TInterestDividendUnit& i, double v) {
    i.AmountAfterTax = v;
    i.TaxDeducted = v / 4;
  });
  TwoItems(ut.UKDividendUnits, [](TUKDividendUnit& i, double v) { i.Dividend = v; });
  TwoItems(div.CompanyDividends, [](TDividend& i, double v) { i.Dividend = v; });
  TwoItems(div.ScripDividends, [](TDividend& i, double v) {
    i.Dividend = v;
    i.NotionalTax = v / 8;
  });

  struct TCell {
    const char* What;
    // A reference into the document, so assigning to it changes what the engine reads, even
    // through a const cell.
    double& Total;
    std::function<double()> Read;
    double Items;
  };
  const TCell cells[] = {
      {"taxed interest", in.InterestPaidNetTotal,
       [&] { return Interest().TaxedInterest(); }, 800},
      {"unit trust interest", ut.InterestIncomeTotalValue,
       [&] { return Interest().UnitTrustInterest(); }, 800},
      {"unit trust interest tax", ut.InterestIncomeTotalTax,
       [&] { return Interest().UnitTrustInterestTax(); }, 200},
      {"other investment income", in.OtherInvestmentIncomeNet,
       [&] { return Interest().OtherInvestmentIncome(); }, 800},
      {"other investment income tax", in.OtherInvestmentIncomeTaxDeducted,
       [&] { return Interest().OtherInvestmentIncomeTax(); }, 200},
      {"other investment income gross", in.OtherInvestmentIncomeGross,
       [&] { return Interest().OtherInvestmentIncomeGross(); }, 1000},
      {"bank interest gross", in.BankAndBuildingSocietyGrossTotal,
       [&] { return Interest().BankInterestPaidGross(); }, 800},
      {"National Savings gross", in.NationalSavingsGrossTotal,
       [&] { return Interest().NationalSavingsInterestPaidGross(); }, 800},
      {"other savings gross", in.OtherSavingsGrossTotal,
       [&] { return Interest().OtherSavingsIncomePaidGross(); }, 800},
      {"UK dividends", div.UKShareTotalValue,
       [&] { return Dividends().UKDividends(); }, 800},
      {"unit trust dividends", ut.UKDividendTotalValue,
       [&] { return Dividends().UnitTrustDividends(); }, 800},
      {"scrip dividends", div.UKStockTotalValue,
       [&] { return Dividends().ScripDividends(); }, 800},
      {"scrip notional tax", div.UKStockTotalTax,
       [&] { return Dividends().ScripDividendsNotionalTax(); }, 100},
  };
  for (const auto& c : cells) {
    // Both values must give the items' sum, which pins the test as above 0 and not merely
    // different from 0.
    for (const double total : {0.0, -50.0}) {
      c.Total = total;
      EXPECT_DOUBLE_EQ(c.Read(), c.Items) << c.What << " with a total of " << total;
    }
    // The 70 stays in the document for the later rows. Those rows still expect their own items'
    // sum, so a tax or gross figure must not be derived from the neighbouring total: the gross of
    // other investment income is 1000 although its net and tax totals are both 70 by then.
    c.Total = 70;
    EXPECT_DOUBLE_EQ(c.Read(), 70) << c.What;
  }
}

// Net interest is divided by 0.80, so 800 becomes 1000 with tax of 200, and 400 becomes 500 with
// tax of 100. An entered tax replaces this step for the unit trusts.
TEST_F(TPartnershipIncome, InterestIsGrossedByF8UnlessItsTaxWasEntered) {
  TPInterest& in = Savings().Interest;
  in.InterestPaidNetTotal = 800;
  in.NatSavFirstOption = 400;
  Savings().UnitTrusts.InterestIncomeTotalValue = 160;
  EXPECT_NEAR(Interest().TaxedInterestGross(), 1000, Penny);
  EXPECT_NEAR(Interest().TaxedInterestTax(), 200, Penny);
  EXPECT_NEAR(Interest().SavingsBondsGross(), 500, Penny);
  EXPECT_NEAR(Interest().SavingsBondsTax(), 100, Penny);
  EXPECT_NEAR(Interest().UnitTrustInterestGross(), 200, Penny);

  // With the tax known, the gross is net plus tax, 160 + 30 = 190, and no longer 160 / 0.80 = 200.
  // Both totals must follow the entered tax.
  Savings().UnitTrusts.InterestIncomeTotalTax = 30;
  EXPECT_NEAR(Interest().UnitTrustInterestGross(), 190, Penny);
  EXPECT_NEAR(Interest().TotalTaxDeducted(), 200 + 30 + 100, Penny);
  EXPECT_NEAR(Interest().TotalTaxedIncomeGross(), 1000 + 500 + 190, Penny);
}

// Scrip dividends are grossed to 900 / 0.90 = 1000 only while no notional tax is entered; a tax of
// just 1 switches to 900 + 1 = 901. The 100 added by grossing does not count as notional tax,
// which stays 0 in the first row.
TEST_F(TPartnershipIncome, DividendsAreGrossedByH7AndOtherDistributionsCarryNotionalTax) {
  struct Case {
    const char* What;
    // The first line holds the entries and the second the expected figures, in the order of the
    // table's columns.
    double Scrip, ScripTax, NonQualifying, LoansWrittenOff;
    double ScripGross, DistributionsTax, DistributionsGross, TotalNotionalTax;
  };
  const Case cases[] = {
      {"scrip without notional tax: by H7", 900, 0, 0, 0, 1000, 0, 0, 0},
      {"scrip with a notional tax of 1", 900, 1, 0, 0, 901, 0, 0, 1},
      {"loans written off of 100", 0, 0, 0, 100, 0, 25, 125, 25},
      {"and distributions of 50, not grossed", 0, 0, 50, 100, 0, 35, 175, 35},
  };
  TPDividends& div = Savings().Dividends;
  for (const auto& c : cases) {
    // Each row sets all four entries, so nothing is left over from the row before.
    div.UKStockTotalValue = c.Scrip;
    div.UKStockTotalTax = c.ScripTax;
    div.NQDistAmount = c.NonQualifying;
    div.LWOAmount = c.LoansWrittenOff;
    EXPECT_NEAR(Dividends().ScripDividendsGross(), c.ScripGross, Penny) << c.What;
    EXPECT_DOUBLE_EQ(Dividends().LoansWrittenOffAmount(), c.LoansWrittenOff) << c.What;
    // Loans of 100 gross up to 100 / 0.80 = 125. Distributions of 50 join as they are, making 175,
    // and the tax is 0.20 of the gross: 25 for loans alone, 35 with both.
    EXPECT_NEAR(Dividends().DistributionsAndLoansNotionalTax(), c.DistributionsTax, Penny)
        << c.What;
    EXPECT_NEAR(Dividends().DistributionsAndLoansGross(), c.DistributionsGross, Penny) << c.What;
    EXPECT_NEAR(Dividends().TotalNotionalTax(), c.TotalNotionalTax, Penny) << c.What;
    EXPECT_NEAR(Dividends().TotalDividendIncome(), c.ScripGross + c.DistributionsGross, Penny)
        << c.What;
  }

  // The last row's distributions and loans are still entered here, yet their notional tax of 35
  // stays out of the tax credits. The credits are 900 / 0.90 - 900 = 100 and 450 / 0.90 - 450 =
  // 50.
  div.UKShareTotalValue = 900;
  Savings().UnitTrusts.UKDividendTotalValue = 450;
  EXPECT_NEAR(Dividends().UKDividendsTaxCredit(), 100, Penny);
  EXPECT_NEAR(Dividends().UnitTrustDividendsTaxCredit(), 50, Penny);
  EXPECT_NEAR(Dividends().TotalTaxCredits(), 150, Penny);
}

// Taxed bank interest alone, 800 net or 1000 gross, does not call for the pages, while a loss
// does, with or without that interest.
TEST_F(TPartnershipIncome, SavingsPagesAreNeededForAnythingButTaxedBankInterest) {
  Savings().Interest.InterestPaidNetTotal = 800;
  EXPECT_NEAR(Interest().TotalSavingsIncome(), 1000, Penny);
  EXPECT_FALSE(Interest().SavingsPagesNeeded());

  Savings().OtherIncome.OILoss = 10;  // a loss, entered as a positive amount
  EXPECT_TRUE(Interest().SavingsPagesNeeded());

  Savings().Interest.InterestPaidNetTotal = 0;
  // The loss counts by its entered size, so it raises the total to 10 and does not lower it.
  EXPECT_NEAR(Interest().TotalSavingsIncome(), 10, Penny);
  EXPECT_TRUE(Interest().SavingsPagesNeeded());
}

// The adjusted profit is 2000 - 500 - 150 + 50 = 1400, with wear and tear taken off and private
// use added back. A single expenses total of 100 replaces the 500 of categories and gives 1800.
TEST_F(TPartnershipIncome, HolidayLettingsCarryOnlyAProfitIntoOtherProperty) {
  TPartnershipProperty& p = P().Property;
  p.OpIncome = 2000;
  p.OpExpRepairs = 400;
  p.OpExpOther = 100;
  p.OpAdjWearAndTear = 150;
  p.OpAdjPrivateUse = 50;
  p.OpPooledExpenses = 999;  // takes no part
  EXPECT_DOUBLE_EQ(E.Engine.PARTOTHERRENTALS().TotalExpenses(), 500);
  EXPECT_DOUBLE_EQ(E.Engine.PARTOTHERRENTALS().AdjustedProfit(), 1400);
  p.OpExpTotal = 100;  // the single total wins over the categories
  EXPECT_DOUBLE_EQ(E.Engine.PARTOTHERRENTALS().AdjustedProfit(), 1800);

  struct Case {
    double Income, Profit, Loss, OtherPropertyIncome;
  };
  TPARTHOLLETS& hol = E.Engine.PARTHOLLETS();
  // These stay fixed, so the lettings result is the income less 1000 less 500. An income of 2500
  // leaves a profit of 1000, which lifts the other property income from 2000 to 3000; an income of
  // 1000 leaves a loss of 500, which does not lower it.
  p.FurnHolExpRentRates = 1000;
  p.FurnHolAdjCapAllows = 500;
  for (const Case c :
       {Case{2500, 1000, 0, 3000}, Case{1500, 0, 0, 2000}, Case{1000, 0, 500, 2000}}) {
    p.TotIncFurnHol = c.Income;
    EXPECT_DOUBLE_EQ(hol.Profit(), c.Profit) << c.Income;
    // This loss is reported as a positive amount.
    EXPECT_DOUBLE_EQ(hol.Loss(), c.Loss) << c.Income;
    EXPECT_DOUBLE_EQ(E.Engine.PARTOTHERRENTALS().TotalIncome(), c.OtherPropertyIncome) << c.Income;
  }
}

// Profits and losses are netted across the properties for the total, but the taxable profit is
// floored at 0 for each property before it is summed.
TEST_F(TPartnershipIncome, ForeignPropertiesOffsetAndUnremittableOnesKeepTheirTax) {
  TPForeignProperty& first = P().Foreign.Properties[0];
  first.ForPropTotalRents = 1500;
  first.ForPropRepairs = 500;
  TPForeignProperty& second = P().Foreign.Properties.Add();
  second.ForPropTotalRents = 100;
  second.ForPropCapitalAllowances = 500;
  EXPECT_DOUBLE_EQ(ForeignProperty().Profit(first), 1000);
  // A single property's loss keeps its minus sign, 100 - 500 = -400, unlike the total loss, which
  // is positive.
  EXPECT_DOUBLE_EQ(ForeignProperty().Loss(second), -400);
  // The netted result is 1000 - 400 = 600, so there is no total loss. The taxable total is 1000 +
  // 0, because the second property's loss does not reduce the first one's profit.
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalProfit(), 600);
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalLoss(), 0);
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalTaxableProfit(), 1000);

  first.CurrentYearLosses = 1200;  // never a negative taxable profit
  EXPECT_DOUBLE_EQ(ForeignProperty().TaxableProfit(first), 0);

  TPForeignProperty& unremittable = P().Foreign.Properties.Add();
  // The mark removes the rents from the profit but not the foreign tax of 300, which still reaches
  // the foreign income total and the statement.
  unremittable.ForPropUnremittable = 1;
  unremittable.ForPropTotalRents = 5000;
  unremittable.ForPropForeignTax = 300;
  EXPECT_DOUBLE_EQ(ForeignProperty().AdjustedProfit(unremittable), 0);
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalProfit(), 600);
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalForeignTax(), 300);
  EXPECT_DOUBLE_EQ(E.Engine.PARTFOREIGNNOUKTAX().TotalForeignTax(), 300);
  EXPECT_DOUBLE_EQ(Totals().ForeignTaxPaid(), 300);

  // The result is now 1000 + 100 - 2500 = -1400, so the total profit turns to 0 and the loss
  // appears as a positive 1400, also in the statement.
  second.ForPropCapitalAllowances = 2500;  // the total now a loss
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalProfit(), 0);
  EXPECT_DOUBLE_EQ(ForeignProperty().TotalLoss(), 1400);
  EXPECT_DOUBLE_EQ(Totals().LossOnForeignLetProperty(), 1400);
}

// An unremittable dividend drops out with both its income and its foreign tax, whereas an
// unremittable property keeps its tax.
TEST_F(TPartnershipIncome, UnremittableIncomeWithoutUKTaxCountsNothing) {
  TPForeign& f = P().Foreign;
  f.DividendsNoUKTax[0].AmountBeforeTax = 700;
  f.DividendsNoUKTax[0].ForeignTax = 70;
  TPForeignIncomeNoTax& unremittable = f.DividendsNoUKTax.Add();
  // Had this item counted, the dividends would be 1700 and their foreign tax 220 in place of 700
  // and 70.
  unremittable.Unremittable = 1;
  unremittable.AmountBeforeTax = 1000;
  unremittable.ForeignTax = 150;
  f.SavingsNoUKTax[0].AmountBeforeTax = 200;
  f.SavingsNoUKTax[0].ForeignTax = 20;
  f.SavingsWithUKTax[0].AmountBeforeTax = 400;  // no unremittable mark: always counts
  f.SavingsWithUKTax[0].UKTax = 80;
  f.SavingsWithUKTax[0].ForeignTax = 40;
  f.CPAmountBeforeTax = 300;
  f.CPForeignTax = 30;

  TPARTFOREIGNNOUKTAX& noTax = E.Engine.PARTFOREIGNNOUKTAX();
  EXPECT_DOUBLE_EQ(noTax.DividendIncome(), 700);
  EXPECT_DOUBLE_EQ(noTax.DividendForeignTax(), 70);
  EXPECT_DOUBLE_EQ(noTax.TotalForeignTax(), 70 + 20 + 30);
  EXPECT_DOUBLE_EQ(noTax.PropertyAndPremiumsIncome(), 300);
  EXPECT_DOUBLE_EQ(Totals().ForeignDividends(), 700);
  EXPECT_DOUBLE_EQ(Totals().UntaxedForeignSavings(), 200);
  EXPECT_DOUBLE_EQ(Totals().TaxedSavingsAtHigherRate(), 400);
  EXPECT_DOUBLE_EQ(Totals().UKIncomeTax(), 80);
  // The 40 comes from savings with UK tax; the other 120 is the total of the calculator for income
  // without UK tax.
  EXPECT_DOUBLE_EQ(Totals().ForeignTaxPaid(), 40 + 70 + 20 + 30);
}

// Taxed bank interest does not count as non-trading income here, and a UK property loss is set
// against the other income before the question is answered.
TEST_F(TPartnershipIncome, TaxedInterestAloneKeepsTheShortStatement) {
  struct Case {
    const char* What;
    double Dividends, OtherUntaxed, PropertyExpenses;
    bool HasNonTradingIncome;
  };
  const Case cases[] = {
      {"only taxed bank interest", 0, 0, 0, false},
      {"and one pound of dividends", 1, 0, 0, true},
      {"a UK property loss equal to the other income", 0, 500, 500, false},
      {"a UK property loss smaller than it", 0, 500, 499, true},
  };
  for (const auto& c : cases) {
    // All four inputs are written in each row. Expenses without property income make a loss of the
    // same size, so 500 - 500 leaves nothing and 500 - 499 leaves 1, enough for a yes.
    Savings().Interest.InterestPaidNetTotal = 800;
    Savings().Dividends.UKShareTotalValue = c.Dividends;
    Savings().OtherIncome.OIProfit = c.OtherUntaxed;
    P().Property.OpExpTotal = c.PropertyExpenses;
    EXPECT_EQ(Totals().HasNonTradingIncome(), c.HasNonTradingIncome) << c.What;
  }
}

// With nothing entered, the share is the ratio times the partnership figure, 0.25 x 2000 = 500. An
// entry of -100 is passed over in the same way as 0, and only the 300 replaces the computed share.
TEST_F(TPartnershipIncome, APartnerShareIsTheEnteredOneWhenAbove0ElseTheRatioOfThePartnerships) {
  P().Property.OpIncome = 2000;
  P().ChargeableAssets[0].DisposalProceeds = 3000;
  P().ChargeableAssets.Add();  // blank
  EXPECT_DOUBLE_EQ(Totals().DisposalProceeds(), 3000);

  TPartner& partner = P().Partners[0];
  EXPECT_EQ(Totals().PartnerProfitLossOnPropertyInUK(partner), 0);  // ratio 0, nothing entered

  partner.PartnersPCShareOfIncome = 0.25;  // as stored, no scaling
  struct Case {
    double Entered, Share;
  };
  for (const Case c : {Case{0, 500}, Case{-100, 500}, Case{300, 300}}) {
    partner.ProfitLossOnPropertyInUK = c.Entered;
    EXPECT_DOUBLE_EQ(Totals().PartnerProfitLossOnPropertyInUK(partner), c.Share) << c.Entered;
  }
}

// Guards against a share method wired to the wrong field or the wrong partnership figure. Each row
// is tried first by ratio and then by an entered amount.
TEST_F(TPartnershipIncome, EachShareCellPairsItsEnteredShareWithItsPartnershipFigure) {
  using TCell = double (TPARTTOTALS::*)();
  using TShareCell = double (TPARTTOTALS::*)(const TPartner&);
  // Pointers to members tie together the share method, the field it should prefer and the
  // partnership method it should fall back on. A new share needs a row here and a non-zero figure
  // in the entries below.
  struct TShare {
    TShareCell Share;
    double TPartner::*Entered;
    TCell Partnership;
  };
  const TShare shares[] = {
      {&TPARTTOTALS::PartnerUntaxedUKSavings, &TPartner::UntaxedUKSavings,
       &TPARTTOTALS::UntaxedUKSavings},
      {&TPARTTOTALS::PartnerUntaxedForeignSavings, &TPartner::UntaxedForeignSavings,
       &TPARTTOTALS::UntaxedForeignSavings},
      {&TPARTTOTALS::PartnerForeignDividends, &TPartner::ForeignDividends,
       &TPARTTOTALS::ForeignDividends},
      {&TPARTTOTALS::PartnerOtherUntaxedIncome, &TPartner::OtherUntaxedIncome,
       &TPARTTOTALS::OtherUntaxedIncome},
      {&TPARTTOTALS::PartnerLossFromOtherUntaxedUKIncome, &TPartner::LossFromOtherUntaxedUKIncome,
       &TPARTTOTALS::LossFromOtherUntaxedUKIncome},
      {&TPARTTOTALS::PartnerOtherUntaxedForeignIncome, &TPartner::OtherUntaxedForeignIncome,
       &TPARTTOTALS::OtherUntaxedForeignIncome},
      {&TPARTTOTALS::PartnerIncomeFromOffshoreFunds, &TPartner::IncomeFromOffshoreFunds,
       &TPARTTOTALS::IncomeFromOffshoreFunds},
      {&TPARTTOTALS::PartnerProfitLossOnPropertyInUK, &TPartner::ProfitLossOnPropertyInUK,
       &TPARTTOTALS::ProfitLossOnPropertyInUK},
      {&TPARTTOTALS::PartnerProfitOnFurnishedHolLetsInUK, &TPartner::ProfitOnFurnishedHolLetsInUK,
       &TPARTTOTALS::ProfitOnFurnishedHolLetsInUK},
      {&TPARTTOTALS::PartnerLossOnFurnishedHolLetsInUK, &TPartner::LossOnFurnishedHolLetsInUK,
       &TPARTTOTALS::LossOnFurnishedHolLetsInUK},
      {&TPARTTOTALS::PartnerLossOnForeignLetProperty, &TPartner::LossOnForeignLetProperty,
       &TPARTTOTALS::LossOnForeignLetProperty},
      {&TPARTTOTALS::PartnerTaxedSavingsAtLowerRate, &TPartner::TaxedSavingsAtLowerRate,
       &TPARTTOTALS::TaxedSavingsAtLowerRate},
      {&TPARTTOTALS::PartnerTaxedSavingsAtHigherRate, &TPartner::TaxedSavingsAtHigherRate,
       &TPARTTOTALS::TaxedSavingsAtHigherRate},
      {&TPARTTOTALS::PartnerOtherTaxedIncome, &TPartner::OtherTaxedIncome,
       &TPARTTOTALS::OtherTaxedIncome},
      {&TPARTTOTALS::PartnerUKIncomeTax, &TPartner::UKIncomeTax, &TPARTTOTALS::UKIncomeTax},
      {&TPARTTOTALS::PartnerUKTaxCredits, &TPartner::UKTaxCredits, &TPARTTOTALS::UKTaxCredits},
      {&TPARTTOTALS::PartnerUKNotionalIncomeTax, &TPartner::UKNotionalIncomeTax,
       &TPARTTOTALS::UKNotionalIncomeTax},
      {&TPARTTOTALS::PartnerForeignTaxPaid, &TPartner::ForeignTaxPaid,
       &TPARTTOTALS::ForeignTaxPaid},
  };
  // The partnership figures all differ; each is above 0 in one of the two
  // rounds (a holiday-lettings profit, then a loss).
  TPSavings& s = Savings();
  s.Interest.BankAndBuildingSocietyGrossTotal = 101;
  s.Interest.InterestPaidNetTotal = 80;
  s.Dividends.UKShareTotalValue = 90;
  s.Dividends.NQDistAmount = 20;
  s.OtherIncome.OIProfit = 103;
  s.OtherIncome.OILoss = 104;
  s.OtherIncome.OtherIncomeGrossTotal = 105;
  P().Foreign.SavingsNoUKTax[0].AmountBeforeTax = 106;
  P().Foreign.DividendsNoUKTax[0].AmountBeforeTax = 107;
  P().Foreign.DividendsNoUKTax[0].ForeignTax = 7;
  P().Foreign.CPAmountBeforeTax = 108;
  P().Foreign.DisposalOfOffshoreFunds = 109;
  P().Foreign.Properties[0].ForPropCapitalAllowances = 110;
  P().Property.OpIncome = 111;
  P().Property.OpTaxDeducted = 3;

  TPARTTOTALS& t = Totals();
  // Remembers which figures were above 0 in some round. For a figure of 0 the ratio check would
  // compare 0 with 0 and prove nothing.
  bool figureSeen[std::size(shares)] = {};
  // One sign cannot exercise both lettings rows: 112 gives the profit row a figure and -112 the
  // loss row.
  for (const double holidayLettings : {112.0, -112.0}) {
    P().Property.TotIncFurnHol = holidayLettings;
    // A new partner is needed in each round, since the loop below leaves 1 in the entered fields
    // of the previous one.
    TPartner& partner = P().Partners.Add();
    for (const auto& share : shares)
      EXPECT_EQ((t.*share.Share)(partner), 0);  // ratio 0, nothing entered
    partner.PartnersPCShareOfIncome = 0.5;
    for (std::size_t i = 0; i < std::size(shares); ++i) {
      const TShare& share = shares[i];
      const double figure = (t.*share.Partnership)();
      figureSeen[i] = figureSeen[i] || figure > 0;
      EXPECT_DOUBLE_EQ((t.*share.Share)(partner), figure * 0.5) << i;
      // Entered only after the ratio has been checked, because from now on the entry wins. Setting
      // 1 in the field of this row alone shows that the method reads that field.
      partner.*share.Entered = 1;
      EXPECT_DOUBLE_EQ((t.*share.Share)(partner), 1) << i;
    }
  }
  for (std::size_t i = 0; i < std::size(shares); ++i) EXPECT_TRUE(figureSeen[i]) << i;
}
