/*
 * Checks how savings income entered on a return turns into gross amounts, tax deducted and tax
 * credits. The tests write entries into the fixture's document and then ask the engine's
 * calculators, which work on that same document. Nothing is recomputed between a change and the
 * next question, so the tests rely on these figures following the document as it stands.
 */
#include "EngineFixture.h"

#include "engine/TDIVIDENDS.h"
#include "engine/TINTEREST.h"
#include "engine/TNATSAV.h"

#include <gtest/gtest.h>

namespace {

struct TSavingsIncome : ::testing::Test {
  TEngineOnDocument E;
  TSavings& Savings() { return E.Doc.Income.Savings; }
  TINTEREST& Interest() { return E.Engine.INTEREST(); }
};

}  // namespace

TEST_F(TSavingsIncome, BankInterestTaxedIsGrossedAndUntaxedCountsInWholePounds) {
  // The untaxed 123.99 is cut to 123 before it joins the total, while the 800 net is grossed up at
  // 20 per cent: 800 / 0.8 = 1,000, of which 200 is tax. The total is therefore 123 + 1,000 =
  // 1,123.
  Savings().Interest.GrossTotal = 123.99;
  Savings().Interest.NetTotal = 800;
  EXPECT_EQ(Interest().InterestFromUKBanksEtcGross(), 123);
  EXPECT_NEAR(Interest().TaxedInterestGrossed(), 1000, Penny);
  EXPECT_NEAR(Interest().InterestFromUKBanksEtcTaxDeducted(), 200, Penny);
  EXPECT_NEAR(Interest().TotalUKInterestGross(), 1123, Penny);
  EXPECT_NEAR(Interest().TotalUKInterestTaxDeducted(), 200, Penny);

  Savings().Interest.GrossTotal = -40.50;  // toward zero
  EXPECT_EQ(Interest().InterestFromUKBanksEtcGross(), -40);
}

TEST_F(TSavingsIncome, UnitTrustInterestIsGrossedFromWhatWasEntered) {
  struct Case {
    const char* What;
    double AfterTax, Tax, Gross;
  };
  // With one figure missing the gross is worked back from the other: 160 / 0.8 = 200, or 30 / 0.2
  // = 150. With both entered no rate is applied, as 160 + 30 = 190 shows.
  const Case cases[] = {
      {"both entered: their sum", 160, 30, 190},
      {"after tax only: by F8", 160, 0, 200},
      {"tax only: by C8", 0, 30, 150},
      {"nothing", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Savings().UnitTrusts.InterestAfterTaxTotal = c.AfterTax;
    Savings().UnitTrusts.InterestTaxTotal = c.Tax;
    EXPECT_NEAR(Interest().UnitTrustInterestGross(), c.Gross, Penny) << c.What;
    EXPECT_NEAR(Interest().TotalUKInterestGross(), c.Gross, Penny) << c.What;
    // The tax deducted is only what was entered, so the second case has a gross of 200 but no tax,
    // not the 40 its grossing implies.
    EXPECT_NEAR(Interest().TotalUKInterestTaxDeducted(), c.Tax, Penny) << c.What;
  }
}

TEST_F(TSavingsIncome, OtherSavingsTakeTheGrossEnteredOverNetPlusTax) {
  Savings().OtherSavings.AmountReceivedTotal = 300;
  Savings().OtherSavings.TaxDeductedTotal = 100;
  EXPECT_DOUBLE_EQ(Interest().OtherSavingsGross(), 400);
  Savings().OtherSavings.GrossAmountTotal = 500;
  EXPECT_DOUBLE_EQ(Interest().OtherSavingsGross(), 500);
  EXPECT_DOUBLE_EQ(Interest().TotalUKInterestTaxDeducted(), 100);
}

TEST_F(TSavingsIncome, NationalSavingsExemptTheFirst70PoundsOfTheOrdinaryAccount) {
  struct Case {
    double Ordinary, Taxable;
  };
  for (const Case c : {Case{70, 0}, Case{40, 0}, Case{100, 30}}) {
    Savings().SavingsBonds.OrdinaryAccount = c.Ordinary;
    EXPECT_DOUBLE_EQ(E.Engine.NATSAV().OrdinaryAccountTaxable(), c.Taxable) << c.Ordinary;
  }

  // The loop above leaves 100 in the ordinary account, so its taxable 30 is part of the 340: 10 +
  // 20 + 40 + 80 + 160 + 30. Reordering the cases would change this total.
  TSavingsBonds& b = Savings().SavingsBonds;
  b.CapitalBonds = 10;
  b.IncomeBonds = 20;
  b.InvestmentAccount = 40;
  b.DepositBond = 80;
  b.PensionersBond = 160;
  b.FirstOptionBonds = 80;
  b.FixedRateSavingsBond = 240;
  TNATSAV& n = E.Engine.NATSAV();
  EXPECT_DOUBLE_EQ(n.NationalSavingsTaxableAmount(), 340);
  // The two bonds paid net, 80 + 240 = 320, are grossed to 320 / 0.8 = 400 and added to the 340.
  EXPECT_NEAR(n.FirstOptionBondsGross(), 400, Penny);
  EXPECT_NEAR(n.FirstOptionBondsTaxDeducted(), 80, Penny);
  EXPECT_DOUBLE_EQ(n.FirstOptionBondsNet(), 320);
  EXPECT_NEAR(n.TotalNationalSavingsGross(), 740, Penny);
}

TEST_F(TSavingsIncome, DividendsCarryTheirCreditAndOtherDistributionsTheirNotionalTax) {
  TDividends& d = Savings().Dividends;
  d.CompanyDividendsTotal = 900;
  d.ScripDividendsTotal = 400;
  d.ScripNotionalTaxTotal = 100;
  d.NonQualifyingDistributions = 900;
  d.LoansWrittenOff = 900;
  Savings().UnitTrusts.UKDividendsTotal = 450;
  TDIVIDENDS& div = E.Engine.DIVIDENDS();

  // The credit is one ninth of the dividend, 900 / 9 = 100, whereas the non-qualifying
  // distribution bears 10 per cent of the amount itself, 90.
  EXPECT_NEAR(div.DividendTaxCredit(), 100, Penny);
  EXPECT_NEAR(div.DividendPlusCredit(), 1000, Penny);
  EXPECT_NEAR(div.UnitTrustTaxCredit(), 50, Penny);
  EXPECT_NEAR(div.TotalTaxCredits(), 150, Penny);
  EXPECT_NEAR(div.NonQualifyingDistributionsTax(), 90, Penny);
  EXPECT_NEAR(div.NonQualifyingDistributionsGross(), 900, Penny);  // not grossed
  EXPECT_NEAR(div.LoansWrittenOffTax(), 100, Penny);
  EXPECT_NEAR(div.LoansWrittenOffGross(), 1000, Penny);
  EXPECT_NEAR(div.NonQualifyingNotionalTax(), 190, Penny);
  EXPECT_NEAR(div.ScripDividendPlusNotionalTax(), 500, Penny);
  // Scrip dividends 500, distributions 900 and loans 1,000 make the 2,400.
  EXPECT_NEAR(div.NotionalTaxIncome(), 2400, Penny);
  EXPECT_NEAR(div.UKDividendIncome(), 1000 + 500 + 500 + 1900, Penny);
}

TEST_F(TSavingsIncome, NoSavingsGiveNothing) {
  EXPECT_EQ(Interest().TotalUKInterestGross(), 0);
  EXPECT_EQ(Interest().TotalUKInterestTaxDeducted(), 0);
  EXPECT_EQ(E.Engine.NATSAV().TotalNationalSavingsGross(), 0);
  EXPECT_EQ(E.Engine.DIVIDENDS().UKDividendIncome(), 0);
  EXPECT_EQ(E.Engine.DIVIDENDS().TotalTaxCredits(), 0);
}
