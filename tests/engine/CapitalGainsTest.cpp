#include "EngineFixture.h"

#include "engine/TCGADJUST.h"
#include "engine/TCGT.h"
#include "engine/TCGTAX.h"
#include "engine/TSUM.h"
#include "engine/TTopopt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// On the shipped constants: holdings count from 06/04/1998 (E59), and an
// asset acquired before 17/03/1998 (E60) earns a bonus non-business year.
// Two years held with the bonus year keep 95 per cent (C61), and so on.
constexpr const char* HeldTwoYears = "06/04/2000";  // 730 days from E59, less the day
constexpr const char* SinceE59 = "06/04/1998";
constexpr const char* LongAgo = "01/01/1990";

struct TGains : ::testing::Test {
  TGains() { Section().Assets.Clear(); }

  TCapitalGains& Section() { return E.Doc.CapitalGains; }
  TCGT& Cgt() { return E.Engine.CGT(); }
  TCGTAX& Tax() { return E.Engine.CGTAX(); }
  const TCGTAssetList& Working() { return Cgt().WorkingAssets(); }

  TCGTAsset& Dispose(double gain, int business = 0, const char* acquired = SinceE59,
                     const char* disposed = HeldTwoYears) {
    TCGTAsset& asset = Section().Assets.Add();
    asset.GainOrLoss = gain;
    asset.BusinessAsset = business;
    asset.AcquisitionDate = acquired;
    asset.DisposalDate = disposed;
    return asset;
  }

  TEngineOnDocument E;
};

}  // namespace

TEST_F(TGains, TaperPercentageByWholeYearsHeld) {
  struct Case {
    const char* What;
    const char* Acquired;
    const char* Disposed;
    double Business, NonBusiness;
  };
  const Case cases[] = {
      {"acquired on E60: no bonus year", "17/03/1998", HeldTwoYears, 75, 100},
      {"acquired the day before E60: a bonus year", "16/03/1998", HeldTwoYears, 75, 95},
      {"364 days held", SinceE59, "05/04/1999", 100, 100},
      {"365 days held", SinceE59, "06/04/1999", 87.5, 100},
      {"disposed on 28 February 2000: the whole 365 days", "28/02/1999", "28/02/2000", 87.5, 100},
      {"disposed on 1 March 2000: one day less", "02/03/1999", "01/03/2000", 100, 100},
      {"invalid acquisition: held since before E60", "31/02/1997", HeldTwoYears, 75, 95},
      {"invalid disposal: one day held", SinceE59, "", 100, 100},
      {"invalid disposal, invalid acquisition", "", "", 100, 100},
      {"beyond ten years: the ten-year percentage", LongAgo, "01/05/2010", 25, 60},
  };
  for (const auto& c : cases) {
    TCGTAsset asset;
    asset.AcquisitionDate = c.Acquired;
    asset.DisposalDate = c.Disposed;
    asset.BusinessAsset = 1;
    EXPECT_DOUBLE_EQ(Cgt().TaperPercentage(asset), c.Business) << c.What;
    asset.BusinessAsset = 0;
    EXPECT_DOUBLE_EQ(Cgt().TaperPercentage(asset), c.NonBusiness) << c.What;
  }
}

// The tables end at ten years: eleven non-business years keep C68, not a
// value past the end of the table.
TEST(GainsTaper, TablesAreNeverReadPastTheirEnd) {
  TEngineOnDocument e(WithLine("C68=60", "C68=33"));
  TCGTAsset asset;
  asset.AcquisitionDate = LongAgo;
  asset.DisposalDate = "06/04/2008";  // ten years from E59, and the bonus year
  EXPECT_DOUBLE_EQ(e.Engine.CGT().TaperPercentage(asset), 33);
  asset.DisposalDate = "06/04/2030";
  EXPECT_DOUBLE_EQ(e.Engine.CGT().TaperPercentage(asset), 33);
}

TEST_F(TGains, MixedUseBusinessAssetIsSplitInTwo) {
  TCGTAsset& asset = Dispose(1000, 1);
  asset.PrivateUsePercent = 25;
  E.Recompute();

  ASSERT_EQ(Working().Count(), 2);
  EXPECT_DOUBLE_EQ(Working()[0].GainOrLoss, 250);
  EXPECT_EQ(Working()[0].BusinessAsset, 0);
  EXPECT_DOUBLE_EQ(Working()[0].TaperPercentage, 100);
  EXPECT_DOUBLE_EQ(Working()[1].GainOrLoss, 750);
  EXPECT_EQ(Working()[1].BusinessAsset, 1);
  EXPECT_DOUBLE_EQ(Working()[1].TaperPercentage, 75);
  for (const auto& part : Working()) EXPECT_EQ(part->SplitPart, 1);
  EXPECT_DOUBLE_EQ(Cgt().NetChargeableGainsForYear(), 250 + 750 * 0.75);
  EXPECT_DOUBLE_EQ(Section().Assets[0].GainOrLoss, 1000) << "the document is left alone";
}

TEST_F(TGains, BusinessAssetWithNoOrAllPrivateUseIsNotSplit) {
  for (double privateUse : {0.0, 100.0}) {
    Section().Assets.Clear();
    Dispose(1000, 1).PrivateUsePercent = privateUse;
    E.Recompute();
    ASSERT_EQ(Working().Count(), 1) << privateUse;
    EXPECT_DOUBLE_EQ(Working()[0].GainOrLoss, 1000) << privateUse;
    EXPECT_DOUBLE_EQ(Working()[0].TaperPercentage, 75) << privateUse;
    EXPECT_EQ(Working()[0].SplitPart, 0) << privateUse;
  }
}

TEST_F(TGains, LossesStayOutOfTheWorkingListAndZeroGainsGoIn) {
  Dispose(-400);
  Dispose(0);
  Dispose(600);
  E.Recompute();

  ASSERT_EQ(Working().Count(), 2);
  EXPECT_DOUBLE_EQ(Cgt().TotalAllowableLosses(), 400);
  EXPECT_DOUBLE_EQ(Cgt().TotalChargeableGains(), 600);
  EXPECT_DOUBLE_EQ(Cgt().NetChargeableGainsForYear(), 200);
}

TEST_F(TGains, WorkingListRunsFromTheHighestPercentageTiesInOrder) {
  Dispose(100, 1).Description = "business";
  Dispose(200, 0, LongAgo).Description = "bonus year";
  Dispose(300).Description = "first at 100";
  Dispose(400).Description = "second at 100";
  E.Recompute();

  std::vector<std::string> order;
  for (const auto& asset : Working()) order.push_back(asset->Description);
  EXPECT_EQ(order, (std::vector<std::string>{"first at 100", "second at 100", "bonus year",
                                             "business"}));
}

TEST_F(TGains, EveryResetRebuildsTheList) {
  Dispose(600);
  E.Recompute();
  E.Recompute();
  EXPECT_EQ(Working().Count(), 1);
  Dispose(700);
  E.Recompute();
  EXPECT_EQ(Working().Count(), 2);
}

TEST(GainsWithoutDocument, ResetLeavesTheListEmpty) {
  TFiscora engine{TIniFile{ShippedPath}};
  engine.Reset();
  EXPECT_EQ(engine.CGT().WorkingAssets().Count(), 0);
  EXPECT_EQ(engine.CGT().AssessableChargeableGains(), 0);
}

TEST_F(TGains, CurrentYearLossesGoFirstAgainstTheLeastTapered) {
  Dispose(4000, 0, LongAgo, "06/04/2002");  // four years and the bonus year: 85
  Dispose(3000);
  Dispose(-5000);
  E.Recompute();

  ASSERT_EQ(Working().Count(), 2);
  EXPECT_DOUBLE_EQ(Working()[0].TaperPercentage, 100);
  EXPECT_DOUBLE_EQ(Working()[0].CurrentYearLossesSetOff, 3000);
  EXPECT_DOUBLE_EQ(Working()[1].TaperPercentage, 85);
  EXPECT_DOUBLE_EQ(Working()[1].CurrentYearLossesSetOff, 2000);
  EXPECT_DOUBLE_EQ(Cgt().ThisYearLossesSetAgainstGains(), 5000);
  EXPECT_DOUBLE_EQ(Cgt().TotalGainsAfterLosses(), 2000);
  EXPECT_DOUBLE_EQ(Cgt().NetChargeableGainsForYear(), 1700);
}

TEST_F(TGains, LossesBroughtForwardStopAtTheExemptAmount) {
  Dispose(9000);
  Section().Losses.PostSALossesBroughtForward = 10000;
  Section().Losses.PreSALossesBroughtForward = 500;
  Section().Losses.IncomeLossesAgainstGains = 0;
  E.Recompute();

  ASSERT_EQ(Working().Count(), 1);
  EXPECT_DOUBLE_EQ(Working()[0].BroughtForwardLossesSetOff, 1800);
  EXPECT_DOUBLE_EQ(Working()[0].PreSALossesSetOff, 0);
  EXPECT_DOUBLE_EQ(Cgt().AllowableLossesBroughtForward(), 1800);
  EXPECT_DOUBLE_EQ(Cgt().NetChargeableGainsForYear(), 7200);
  EXPECT_DOUBLE_EQ(Cgt().AssessableChargeableGains(), 0);
}

TEST_F(TGains, TradingLossesThenEarlierLossesOverSeveralAssets) {
  Dispose(5000);
  Dispose(6000);
  Section().Losses.IncomeLossesAgainstGains = 5500;
  Section().Losses.PostSALossesBroughtForward = 600;
  Section().Losses.CloggedLosses[0].UsedThisYear = 200;
  Section().Losses.PreSALossesBroughtForward = 1000;
  E.Recompute();

  // 5,500 after trading losses, 7,200 exempt: nothing brought forward is used.
  EXPECT_DOUBLE_EQ(Working()[0].IncomeLossesSetOff, 5000);
  EXPECT_DOUBLE_EQ(Working()[1].IncomeLossesSetOff, 500);
  EXPECT_DOUBLE_EQ(Cgt().AllowableLossesBroughtForward(), 0);

  Section().Losses.IncomeLossesAgainstGains = 2000;
  E.Recompute();
  // 9,000 left, 1,800 above the exempt amount: 800 from the pool with the
  // clogged losses used, then 1,000 of the earliest losses.
  EXPECT_DOUBLE_EQ(Working()[0].IncomeLossesSetOff, 2000);
  EXPECT_DOUBLE_EQ(Working()[0].BroughtForwardLossesSetOff, 800);
  EXPECT_DOUBLE_EQ(Working()[0].PreSALossesSetOff, 1000);
  EXPECT_DOUBLE_EQ(Working()[1].BroughtForwardLossesSetOff, 0);
  EXPECT_DOUBLE_EQ(Cgt().TotalGainsAfterLosses(), 7200);
}

// A hundred equal gains: the year's losses cover the first 25 and a little of
// the 26th; the losses brought forward take the rest of the 26th and run on
// until the gains left reach the exempt amount, part-way into the 29th.
TEST_F(TGains, LossesRunAcrossManyAssetsAsEachSetOffLeavesThem) {
  for (int i = 0; i < 100; ++i) Dispose(100.01);
  Dispose(-2500.5);
  Section().Losses.PostSALossesBroughtForward = 1000;
  E.Recompute();

  ASSERT_EQ(Working().Count(), 100);
  struct Expected {
    int Asset;
    double CurrentYear, BroughtForward;
  };
  const Expected expected[] = {
      {0, 100.01, 0},  {24, 100.01, 0},     {25, 0.25, 99.76}, {26, 0, 100.01},
      {27, 0, 100.01}, {28, 0, 300.5 - 99.76 - 200.02},        {29, 0, 0},
      {99, 0, 0},
  };
  for (const Expected& e : expected) {
    EXPECT_NEAR(Working()[e.Asset].CurrentYearLossesSetOff, e.CurrentYear, Penny) << e.Asset;
    EXPECT_NEAR(Working()[e.Asset].BroughtForwardLossesSetOff, e.BroughtForward, Penny) << e.Asset;
  }
  EXPECT_NEAR(Cgt().ThisYearLossesSetAgainstGains(), 2500.5, Penny);
  EXPECT_NEAR(Cgt().AllowableLossesBroughtForward(), 300.5, Penny);
  EXPECT_NEAR(Cgt().TotalGainsAfterLosses(), 7200, Penny);
  EXPECT_NEAR(Cgt().GainsAboveExemptAmount(), 0, Penny);
}

TEST_F(TGains, CloggedLosses) {
  Dispose(-500).CloggedLoss = 1;
  Dispose(-300).CloggedLoss = 1;
  Dispose(-1000);
  Section().Assets[0].CloggedLossUsed = 100;
  E.Recompute();

  EXPECT_DOUBLE_EQ(Cgt().TotalAllowableLosses(), 1800);
  EXPECT_DOUBLE_EQ(Cgt().ThisYearTotalLosses(), 1000);
  EXPECT_DOUBLE_EQ(Cgt().UnusedCloggedLosses(), 700);
  EXPECT_DOUBLE_EQ(Cgt().ThisYearCloggedLossesUsed(), 100);
  EXPECT_DOUBLE_EQ(Cgt().TotalQuotedLosses(), 1100);
  EXPECT_DOUBLE_EQ(Cgt().CurrentYearLossesAvailable(), 1100);
}

// Losses used against income above the year's losses leave a negative pool:
// it is shown as it is, but sets off nothing rather than raise the gain.
TEST_F(TGains, NegativePoolRaisesNoGain) {
  Dispose(-1000);
  Dispose(4000);
  Section().Losses.UsedAgainstIncome = 3000;
  E.Recompute();

  EXPECT_DOUBLE_EQ(Cgt().CurrentYearLossesAvailable(), -2000);
  EXPECT_DOUBLE_EQ(Working()[0].CurrentYearLossesSetOff, 0);
  EXPECT_DOUBLE_EQ(Cgt().TotalGainsAfterLosses(), 4000);
}

TEST_F(TGains, AttributedGainsUseTheExemptAmountFirst) {
  Section().AttributedGainsUK = 5000;
  Section().AttributedGainsNonUK = 3000;
  E.Recompute();
  EXPECT_EQ(Cgt().ExemptAmountLeft(), 0);
  EXPECT_DOUBLE_EQ(Cgt().AssessableChargeableGains(), 800);
}

// Income of the personal allowance plus t leaves 1,520 - t of the starting
// band and the 26,880 of the basic band above it.
TEST_F(TGains, TaxOnTheGainsAsTheTopSlice) {
  struct Case {
    const char* What;
    double Taxable, Gains, AtStarting, AtLower, AtHigher;
  };
  const Case cases[] = {
      {"both bands", 520, 5000, 1000, 4000, 0},
      {"above both bands", 520, 30000, 1000, 26880, 2120},
      {"income above the basic band", 40000, 5000, 0, 0, 5000},
      {"no gains", 520, 0, 0, 0, 0},
  };
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  for (const auto& c : cases) {
    E.Job().TaxablePay = 4385 + c.Taxable;
    Section().AttributedGainsUK = 7200 + c.Gains;
    E.Recompute();
    EXPECT_NEAR(Tax().AssessableChargeableGains(), c.Gains, Penny) << c.What;
    EXPECT_NEAR(Tax().GainsAtStartingRate(), c.AtStarting, Penny) << c.What;
    EXPECT_NEAR(Tax().GainsAtLowerRate(), c.AtLower, Penny) << c.What;
    EXPECT_NEAR(Tax().GainsAtHigherRate(), c.AtHigher, Penny) << c.What;
    const double tax = c.AtStarting * 0.10 + c.AtLower * 0.20 + c.AtHigher * 0.40;
    EXPECT_NEAR(Tax().TaxOnGainsAtRates(), tax, Penny) << c.What;
    EXPECT_NEAR(Tax().CapitalGainsTaxDue(), tax, Penny) << c.What;
  }
}

TEST_F(TGains, OffshoreTrustsAddAndReliefOnGainsNeverGoesBelowNothing) {
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Job().TaxablePay = 4385 + 520;
  Section().AttributedGainsUK = 7200 + 5000;  // 900 of tax
  Section().OffshoreTrustLiability = 150;
  auto& relief = E.Doc.Income.Foreign.CapitalGainsTaxCredits;
  relief[0].TaxCreditRelief = 250;
  E.Recompute();
  EXPECT_NEAR(Tax().CapitalGainsTaxDue(), 800, Penny);
  const double dueBefore = E.Engine.SUM().TotalTaxDue();

  relief[0].TaxCreditRelief = 5000;
  E.Recompute();
  EXPECT_DOUBLE_EQ(Tax().ForeignTaxCreditReliefOnGains(), 5000);
  EXPECT_EQ(Tax().CapitalGainsTaxDue(), 0);
  EXPECT_NEAR(E.Engine.SUM().TotalTaxDue(), dueBefore - 800, Penny);
}

// The worked example of top-slicing: 30,000 of other income and a life
// insurance gain of 10,000 over 5 years. The sliced income of 27,615 fills
// the starting band and leaves 785 of the basic band for the gains.
TEST_F(TGains, TopSlicedRoomWhenTopSlicingReliefApplies) {
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Doc.Income.OtherIncome.OtherItems[0].AmountBeforeTax = 30000;
  auto& policy = E.Doc.Income.Savings.LifeInsurance.NoTaxGains[0];
  policy.Gain = 10000;
  policy.Years = 5;
  Section().AttributedGainsUK = 7200 + 1785;
  E.Recompute();

  ASSERT_GT(Tax().TopSlicingRelief(), 0);
  EXPECT_NEAR(E.Engine.CGADJUST().IncomeForGainsBands(), 27615, Penny);
  EXPECT_EQ(Tax().StartingBandRoomForGains(), 0);
  EXPECT_NEAR(Tax().BasicBandRoomForGains(), 785, Penny);
  EXPECT_NEAR(Tax().CapitalGainsTaxDue(), 785 * 0.20 + 1000 * 0.40, Penny);
}

// An employee with one tapered non-business disposal: 20,000 of gain held
// two years with the bonus year keeps 95 per cent, 19,000, less the 7,200
// exempt: 11,800. Pay of 20,000 leaves 28,400 - 15,615 = 12,785 of the basic
// band, so 11,800 at 20 per cent: 2,360.
TEST_F(TGains, EmployeeWithOneTaperedDisposal) {
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Job().TaxablePay = 20000;
  E.Recompute();
  const double dueOnPay = E.Engine.SUM().TotalTaxDue();

  Dispose(20000, 0, LongAgo);
  E.Recompute();
  EXPECT_DOUBLE_EQ(Cgt().NetChargeableGainsForYear(), 19000);
  EXPECT_DOUBLE_EQ(Tax().AssessableChargeableGains(), 11800);
  EXPECT_NEAR(Tax().GainsAtLowerRate(), 11800, Penny);
  EXPECT_NEAR(Tax().CapitalGainsTaxDue(), 2360, Penny);
  EXPECT_NEAR(E.Engine.SUM().TotalTaxDue(), dueOnPay + 2360, Penny);
}
