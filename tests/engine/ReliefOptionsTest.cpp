/*
 * Checks two reliefs that depend on how much tax or income is left to use them: top-slicing relief
 * and the surplus of the blind person's allowance. Each test enters pay and a few other items,
 * recomputes, and reads both the intermediate figures and the outcome.
 */
#include "EngineFixture.h"

#include "engine/TSurpOpt.h"
#include "engine/TTOTTAX.h"
#include "engine/TTopopt.h"

#include <gtest/gtest.h>

// 40,000 of pay less 4,385 is 7,215 above the 28,400 of bands. Without gains
// the cells of top-slicing still find higher-rate tax to relieve; only the
// liability's test for gains keeps the relief out.
TEST(ReliefOptions, NoTopSlicingReliefWithoutLifeInsuranceGains) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  e.Job().TaxablePay = 40000;
  // Neither this 5,000 nor the gift below moves the top-slicing figures, which stay at 40,000 and
  // 4,385.
  AddBoxR(e.Job(), 5000);
  e.Doc.Outgoings.Other.GiftsOfInvestments = 1000;
  e.Recompute();
  TTopopt& t = e.Engine.Topopt();
  EXPECT_NEAR(t.IncomeForTopSlicing(), 40000, Penny);
  EXPECT_NEAR(t.DeductionsForTopSlicing(), 4385, Penny);
  EXPECT_NEAR(t.IncomeAboveBands(), 7215, Penny);
  // 40% of the 7,215 above the bands.
  EXPECT_NEAR(t.HigherRateTaxOnIncome(), 2886, Penny);
  EXPECT_EQ(t.TotalLifeGains(), 0);
  EXPECT_EQ(t.YearsFactor(), 0);
  EXPECT_EQ(e.Engine.TOTTAX().TopSlicingRelief(), 0);
}

TEST(ReliefOptions, BlindPersonsAllowanceTheTaxCannotUse) {
  struct Case {
    const char* What;
    double Pay, DividendsWithCredit;
    const char* Authority;
    double Surplus;
    bool HigherRate;
    int Option;
  };
  // The surplus is what the pay cannot absorb: 5,785 - 5,185 is 600, and that gives option 2. With
  // no surplus the option is 0. In the last row pay less 4,385 is 36,615, already past the 28,400
  // of bands, so the dividends fall wholly above the basic band.
  const Case cases[] = {
      // 5,785 of allowances against 5,185 of pay.
      {"600 left before dividends", 5185, 0, "Kent County Council", 600, false, 2},
      {"all of it used", 10000, 0, "Kent County Council", 0, false, 0},
      {"not registered", 5185, 0, "", 0, false, 0},
      {"dividends above the basic band", 41000, 2000, "", 0, true, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Doc.Allowances.Blind.Authority = c.Authority;
    e.Recompute();
    TSurpOpt& s = e.Engine.SurpOpt();
    EXPECT_NEAR(s.SurplusBlindAllowance(), c.Surplus, Penny) << c.What;
    EXPECT_EQ(s.HigherRateOrRetainedTaxTest(), c.HigherRate) << c.What;
    EXPECT_EQ(s.TransferOption(), c.Option) << c.What;
    EXPECT_FALSE(s.HasSurplusMCARelief()) << c.What;
    EXPECT_FALSE(s.SurplusBlindAndMCA()) << c.What;
  }
}
