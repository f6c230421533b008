#include "EngineFixture.h"

#include "engine/TNONRES.h"
#include "engine/TNOTTAX.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTTAX.h"

#include <gtest/gtest.h>

// Hand-worked with the shipped constants: F7 1,520, basic band 26,880 above
// it, C7 0.10, C9 0.22, C11 0.40, savings at 0.20, C13 4,385. A non-resident
// claiming non-residence has no allowances; D then comes from gifts of
// investments alone.

TEST(Liability, NotionalTaxAndNonRepayableCredits) {
  struct Case {
    const char* What;
    bool NonResident;
    double Pay, Gifts, DividendsWithCredit, ScripNet, ScripTax, PartnerNotionalTax;
    double NotionalCredit, NonRepayableCredits;
  };
  const Case cases[] = {
      {"no dividends", false, 20000, 0, 0, 0, 0, 0, //
       0, 0},
      {"scrip dividends of 1,000 wholly taxable", false, 20000, 0, 0, 900, 100, 0, //
       100, 0},
      {"scrip dividends of 1,000 of which 600 taxable", true, 0, 400, 0, 900, 100, 0, //
       60, 0},
      {"taxable dividends carry their credit", false, 20000, 0, 2000, 0, 0, 0, //
       0, 200},
      // 5,000 of dividends less 4,385 of allowances.
      {"dividends partly covered by the allowances", false, 0, 0, 5000, 0, 0, 0, //
       0, 61.50},
      {"dividends covered by deductions", true, 0, 1000, 1000, 0, 0, 0, //
       0, 0},
      // 100 of the partner's notional tax stands for 1,000 of dividends.
      {"the partner's notional tax", false, 20000, 0, 2000, 0, 0, 100, //
       100, 100},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = c.NonResident ? 1 : 0;
    e.Job().TaxablePay = c.Pay;
    e.Doc.Outgoings.Other.GiftsOfInvestments = c.Gifts;
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Doc.Income.Savings.Dividends.ScripDividendsTotal = c.ScripNet;
    e.Doc.Income.Savings.Dividends.ScripNotionalTaxTotal = c.ScripTax;
    if (c.PartnerNotionalTax != 0)
      e.Doc.Income.Partnerships.Add().ShareNotionalIncomeTax = c.PartnerNotionalTax;
    e.Recompute();
    TNOTTAX& n = e.Engine.NOTTAX();
    EXPECT_NEAR(n.NotionalTaxCredits(), c.NotionalCredit, Penny) << c.What;
    EXPECT_NEAR(n.DividendNotionalCredit(), c.NotionalCredit, Penny) << c.What;
    EXPECT_NEAR(n.NonRepayableTaxCredits(), c.NonRepayableCredits, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TOTTAX().NotionalTaxCredits(), c.NotionalCredit, Penny) << c.What;
  }
}

TEST(Liability, FromTaxAtTheBandsToTheTaxCharged) {
  struct Case {
    const char* What;
    double Pay, DividendsWithCredit, ScripNet, ScripTax;
    double TaxAtBands, Reductions, AfterReductions, AfterCredits;
  };
  const Case cases[] = {
      {"an employee", 22000, 0, 0, 0, //
       3692.90, 0, 3692.90, 3692.90},
      // 2,000 of dividends in the basic band at 10%, met by their credits.
      {"dividends in the basic band", 22000, 2000, 0, 0, //
       3892.90, 0, 3892.90, 3692.90},
      // Scrip dividends: their notional tax is a reduction, not a credit.
      {"scrip dividends", 22000, 0, 900, 100, //
       3792.90, 100, 3692.90, 3692.90},
      {"dividends above the basic band", 41000, 2000, 0, 0, //
       9351.60 + 650, 0, 10001.60, 9801.60},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Doc.Income.Savings.Dividends.ScripDividendsTotal = c.ScripNet;
    e.Doc.Income.Savings.Dividends.ScripNotionalTaxTotal = c.ScripTax;
    e.Recompute();
    TTOTTAX& t = e.Engine.TOTTAX();
    EXPECT_NEAR(t.TaxAtBands(), c.TaxAtBands, Penny) << c.What;
    EXPECT_NEAR(t.TotalTaxReductions(), c.Reductions, Penny) << c.What;
    EXPECT_NEAR(t.TaxAfterReductions(), c.AfterReductions, Penny) << c.What;
    EXPECT_NEAR(t.TaxBeforeAnnualPayments(), c.AfterReductions, Penny) << c.What;
    EXPECT_NEAR(t.TaxChargedOnPayments(), 0, Penny) << c.What;
    EXPECT_NEAR(t.IncomeTaxAfterCredits(), c.AfterCredits, Penny) << c.What;
    EXPECT_NEAR(t.IncomeTaxAndClass4Due(), c.AfterCredits, Penny) << c.What;
  }
}

// A blank or unreadable date of birth is no date, which is never after C30.
TEST(Liability, VocationalTrainingReliefNeedsAValidDateOfBirth) {
  for (const char* born : {"", "31/02/1970", "  /  /    "}) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = born;
    e.Recompute();
    EXPECT_EQ(e.Engine.TOTTAX().VocationalTrainingPayments(), 0) << born;
  }
}

TEST(Liability, TheNonResidentsLimit) {
  struct Case {
    const char* What;
    bool Claiming;
    double Pay, Gifts, TaxedInterest, DividendsWithCredit;
    double LimitIncome, Limit, Charged;
  };
  const Case cases[] = {
      // The interest is disregarded: the limit is the tax taken from it.
      {"only UK interest", true, 0, 0, 1000, 0, //
       0, 200, 100},
      // Tax deducted 8,000; tax at the bands 152 + 5,376 + 4,640.
      {"the limit caps the tax", true, 0, 0, 40000, 0, //
       0, 8000, 8000},
      // 200 deducted and 100 of credits, less the 100 of credits again.
      {"UK interest and dividends", true, 0, 0, 1000, 1000, //
       0, 200, 100},
      // The deductions are added to the income, not taken off it.
      {"pay with gifts of investments", true, 20000, 1000, 1000, 0, //
       21000, 152 + 19480 * 0.22 + 200, 152 + 17480 * 0.22 + 200},
      {"not claimed: worked out but not applied", false, 0, 0, 40000, 0, //
       0, 8000, 152 + 26880 * 0.20 + 7215 * 0.40},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = c.Claiming ? 1 : 0;
    e.Job().TaxablePay = c.Pay;
    e.Doc.Outgoings.Other.GiftsOfInvestments = c.Gifts;
    AddTaxedInterest(e.Doc, c.TaxedInterest);
    AddDividends(e.Doc, c.DividendsWithCredit);
    e.Recompute();
    EXPECT_NEAR(e.Engine.NONRES().LimitIncome(), c.LimitIncome, Penny) << c.What;
    EXPECT_NEAR(e.Engine.NONRES().NonResidentLimit(), c.Limit, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TOTTAX().IncomeTaxAndClass4Due(), c.Charged, Penny) << c.What;
  }
}

// Dividends and scrip dividends alone: all of the income is disregarded, the
// scrip's notional tax takes the limit below 0 before the dividend credits are
// added back, and the credits are then taken off again.
TEST(Liability, TheNonResidentsLimitIsNeverBelowNothing) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
  AddDividends(e.Doc, 1000);
  e.Doc.Income.Savings.Dividends.ScripDividendsTotal = 900;
  e.Doc.Income.Savings.Dividends.ScripNotionalTaxTotal = 100;
  e.Recompute();
  TNONRES& n = e.Engine.NONRES();
  EXPECT_NEAR(n.LimitIncome(), 0, Penny);
  EXPECT_NEAR(n.LimitTaxAfterReductions(), -100, Penny);
  EXPECT_NEAR(n.LimitTaxWithDisregardedTax(), 0, Penny);
  EXPECT_NEAR(n.NonRepayableCredits(), 100, Penny);
  EXPECT_EQ(n.NonResidentLimit(), 0);
  EXPECT_NEAR(e.Engine.TOTTAX().IncomeTaxAfterCredits(), 0, Penny);
  EXPECT_NEAR(e.Engine.TOTTAX().IncomeTaxAndClass4Due(), 0, Penny);
}
