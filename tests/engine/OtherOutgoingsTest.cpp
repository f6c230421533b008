#include "EngineFixture.h"

#include "engine/TANNUITIES.h"
#include "engine/TLoans.h"
#include "engine/TOthouts.h"
#include "engine/TSUM.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"

#include <gtest/gtest.h>

// With the shipped constants: F11 0.78, C7 0.10, C9 0.22, F7 1,520 at 10%,
// the basic band 26,880 above it, C11 0.40, C13 4,385.

TEST(OtherOutgoings, ReliefsAsEnteredHalvedCappedOrGrossed) {
  TEngineOnDocument e;
  TOutOther& o = e.Doc.Outgoings.Other;
  o.DeathBenefitSubscriptions = 35;
  o.GiftAidPayments = 390;
  o.CovenantPayments = 234;
  o.EisSubscriptions = 1000;
  o.VctSubscriptions = 2500;
  o.QualifyingAnnuities = 1560;
  o.VocationalTrainingPayments = 120;
  e.Doc.Outgoings.Loans.TotalInterest = 640;
  e.Recompute();
  TOthouts& t = e.Engine.Othouts();
  EXPECT_DOUBLE_EQ(t.TradeUnionDeathBenefitRelief(), 17.50);
  EXPECT_DOUBLE_EQ(t.GiftAidAndCovenants(), 624);
  EXPECT_NEAR(t.GiftAidAndCovenantsGross(), 800, Penny);
  EXPECT_DOUBLE_EQ(t.VctPlusEisSubscriptions(), 3500);
  EXPECT_NEAR(t.QualifyingAnnuityPaymentsGross(), 2000, Penny);
  EXPECT_DOUBLE_EQ(t.VocationalTrainingPayments(), 120);
  EXPECT_DOUBLE_EQ(e.Engine.Loans().InterestOnQualifyingLoans(), 640);
  TTOTINC& income = e.Engine.TOTINC();
  EXPECT_DOUBLE_EQ(income.TradeUnionDeduction(), 17.50);
  EXPECT_NEAR(income.AnnuitiesGross(), 2000, Penny);
  EXPECT_DOUBLE_EQ(income.QualifyingLoanInterest(), 640);
  EXPECT_NEAR(income.TotalDeductions(), 17.50 + 2000 + 640, Penny);
}

TEST(OtherOutgoings, TheDeathBenefitSchemeReliefIsCappedAt22Pounds) {
  for (const auto& [paid, relief] : {std::pair{30.0, 22.0}, {22.0, 22.0}, {10.0, 10.0}}) {
    TEngineOnDocument e;
    e.Doc.Outgoings.Other.CompulsoryDeathBenefitPayments = paid;
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.Othouts().DeathBenefitSchemeRelief(), relief) << paid;
    EXPECT_DOUBLE_EQ(e.Engine.TOTTAX().WidowsAndOrphansRelief(), relief) << paid;
  }
}

// Each loss its own power of two, so a missing or extra one shows. The
// unlisted-share losses set against last year's income and the holiday-lets
// loss set against other property income are not deductions from this
// year's total income.
TEST(OtherOutgoings, OtherDeductionsGatherTheLossesSetAgainstIncome) {
  TEngineOnDocument e;
  e.Doc.Outgoings.Other.PostCessationExpenses = 1;
  e.Doc.Outgoings.Other.DiscountedSecuritiesLosses = 2;
  e.Doc.Income.SelfEmployment.Businesses[0].Losses.LossOffset = 4;
  e.Doc.Income.SelfEmployment.Businesses.Add().Losses.LossOffset = 8;
  e.Doc.Income.Partnerships[0].LossOffset = 16;
  e.Doc.Income.Partnerships[0].LPLossSetAgainstOtherIncome = 32;
  TProperty& property = e.Doc.Income.Property;
  property.HolidayLetsLossAgainstTotalIncome = 64;
  property.LossAgainstTotalIncome = 128;
  property.HolidayLetsLossAgainstOtherPropertyIncome = 1024;
  e.Doc.CapitalGains.Losses.UsedAgainstIncome = 256;
  e.Doc.CapitalGains.Losses.UsedAgainstIncomeLastYear = 2048;
  e.Recompute();
  EXPECT_DOUBLE_EQ(e.Engine.Othouts().PostCessationExpensesEtc(), 3);
  EXPECT_DOUBLE_EQ(e.Engine.Othouts().OtherDeductionsTotal(), 511);
  EXPECT_DOUBLE_EQ(e.Engine.TOTINC().LossesAndOtherDeductions(), 511);
}

// 0.225 of the smaller of the dividends at the upper rate and the taxable
// non-qualifying distributions. With 40,000 of pay all the dividends are
// above the basic band, with 30,385 the last 600 of them, with 10,000 none.
TEST(OtherOutgoings, TheBonusShareReliefIsLimitedByDistributionsAtTheUpperRate) {
  struct Case {
    const char* What;
    double Pay, DividendsWithCredit, NonQualifying, Claimed;
    double AtUpperRate, Limit, Due;
  };
  const Case cases[] = {
      {"limited", 40000, 2000, 1000, 300, 1000, 225, 225},
      {"within the limit", 40000, 2000, 1000, 100, 1000, 225, 100},
      {"limited by the dividends at the upper rate", 30385, 2000, 1000, 300, 600, 135, 135},
      {"no dividends at the upper rate", 10000, 2000, 1000, 300, 0, 0, 0},
      {"no non-qualifying distributions", 40000, 2000, 0, 300, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Doc.Income.Savings.Dividends.NonQualifyingDistributions = c.NonQualifying;
    e.Doc.Outgoings.Other.BonusShareRedemptionRelief = c.Claimed;
    e.Recompute();
    TOthouts& t = e.Engine.Othouts();
    EXPECT_NEAR(t.NonQualifyingDividendsAtUpperRate(), c.AtUpperRate, Penny) << c.What;
    EXPECT_NEAR(t.BonusSharesReliefLimit(), c.Limit, Penny) << c.What;
    EXPECT_NEAR(t.BonusSharesRedemptionReliefDue(), c.Due, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TOTTAX().BonusSharesRedemptionRelief(), c.Due, Penny) << c.What;
  }
}

// Annuities of 780 net are 1,000 gross; the basic-rate tax on them is kept
// back and added to the liability, less the dividend credit on the part the
// dividends carry.
TEST(OtherOutgoings, TheTaxRetainedOnAnnuities) {
  struct Case {
    const char* What;
    double Pay, LoanInterest, DividendsWithCredit, AnnuitiesNet, GiftAidNet;
    double Covered, FromDividends, Retained;
  };
  const Case cases[] = {
      {"covered by the pay", 20000, 0, 0, 780, 0, //
       1000, 0, 220},
      // 3,000 less 2,500 of other deductions leaves 500.
      {"more than the income left", 3000, 2500, 0, 780, 0, //
       500, 0, 110},
      {"no income left", 2000, 2500, 0, 780, 0, //
       0, 0, 0},
      {"no annuities", 20000, 0, 5000, 0, 0, //
       0, 0, 0},
      // 1,000 + 4,385 of deductions left for the 10,000 of dividends.
      {"carried by dividends", 0, 0, 10000, 780, 0, //
       1000, 1000, 220 - 100},
      // The 2,200 of gift aid tax is 1,738.50 above the 461.50 at the bands:
      // ten times that leaves no deductions for the dividends.
      {"gift aid tax above the tax at the bands", 0, 0, 10000, 780, 7800, //
       1000, 0, 220},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    e.Doc.Outgoings.Loans.TotalInterest = c.LoanInterest;
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Doc.Outgoings.Other.QualifyingAnnuities = c.AnnuitiesNet;
    e.Doc.Outgoings.Other.GiftAidPayments = c.GiftAidNet;
    e.Recompute();
    TANNUITIES& a = e.Engine.ANNUITIES();
    EXPECT_NEAR(a.AnnuitiesCoveredByIncome(), c.Covered, Penny) << c.What;
    EXPECT_NEAR(a.AnnuitiesFromDividends(), c.FromDividends, Penny) << c.What;
    EXPECT_NEAR(a.DividendCreditOnAnnuities(), c.FromDividends * 0.10, Penny) << c.What;
    EXPECT_NEAR(a.TaxRetainedOnAnnuities(), c.Retained, Penny) << c.What;
    TTOTTAX& t = e.Engine.TOTTAX();
    EXPECT_NEAR(t.TaxIncludingAnnualPayments() - t.TaxBeforeAnnualPayments(), c.Retained, Penny)
        << c.What;
  }
}

// A dividend credit rate above the basic rate takes the tax retained below 0.
TEST(OtherOutgoings, TheTaxRetainedOnAnnuitiesIsNotFloored) {
  TEngineOnDocument e(WithLine("C7=0.10", "C7=0.25"));
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  AddDividends(e.Doc, 10000);
  e.Doc.Outgoings.Other.QualifyingAnnuities = 780;
  e.Recompute();
  EXPECT_NEAR(e.Engine.ANNUITIES().TaxRetainedOnAnnuities(), 220 - 250, Penny);
}

// Gift aid of 780 net is 1,000 gross and widens the basic band by as much.
TEST(OtherOutgoings, GiftAidEndToEnd) {
  struct Case {
    const char* What;
    double Pay, TaxDeducted;
    double BasicBand, TaxAtBands, TaxBeforeAnnualPayments, Repayment;
  };
  const Case cases[] = {
      // 30,615 taxable: 152 + 27,880 x 0.22 + 1,215 x 0.40.
      {"a higher-rate taxpayer", 35000, 7000, //
       27880, 6771.60, 6771.60, 228.40},
      // 615 taxable at 10% is less than the 220 of basic-rate tax on the gift.
      {"tax below the basic-rate tax on the gift", 5000, 300, //
       27880, 61.50, 220, 80},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    e.Job().TaxDeducted = c.TaxDeducted;
    e.Doc.Outgoings.Other.GiftAidPayments = 780;
    e.Recompute();
    EXPECT_NEAR(e.Engine.TAXBANDS().ExtendedBasicBand(), c.BasicBand, Penny) << c.What;
    TTOTTAX& t = e.Engine.TOTTAX();
    EXPECT_NEAR(t.TaxAtBands(), c.TaxAtBands, Penny) << c.What;
    EXPECT_NEAR(t.GiftAidTaxNotCoveredByGainsTax(), 220, Penny) << c.What;
    EXPECT_NEAR(t.TaxBeforeAnnualPayments(), c.TaxBeforeAnnualPayments, Penny) << c.What;
    EXPECT_NEAR(e.Engine.SUM().RepaymentDue(), c.Repayment, Penny) << c.What;
  }
}
