#include "EngineFixture.h"

#include "engine/TALLOWS.h"
#include "engine/TBlind.h"
#include "engine/TPersonal.h"
#include "engine/TTOTINC.h"

#include <gtest/gtest.h>

// With the shipped constants: C13 4,385; C14 5,790; C15 6,050; F14 05/04/1936;
// F15 06/04/1926; C22 17,000; C27 1,400.
TEST(Allowances, ThePersonalAllowanceByAgeBandAndIncome) {
  struct Case {
    const char* What;
    const char* Born;
    double Income;
    double ByAge, Allowance, Withdrawn;
  };
  const Case cases[] = {
      {"born the day after F14", "06/04/1936", 10000, 4385, 4385, 0},
      {"born on F14", "05/04/1936", 10000, 5790, 5790, 0},
      {"born on F15", "06/04/1926", 10000, 5790, 5790, 0},
      {"born the day before F15", "05/04/1926", 10000, 6050, 6050, 0},
      {"no date of birth", "", 10000, 6050, 6050, 0},
      {"not a date", "31/02/1930", 10000, 6050, 6050, 0},
      {"income at C22", "01/01/1930", 17000, 5790, 5790, 0},
      {"one pound above C22", "01/01/1930", 17001, 5790, 5789.50, 0.50},
      {"second band tapered", "01/01/1920", 18000, 6050, 5550, 500},
      {"a large income leaves C13", "01/01/1930", 40000, 5790, 4385, 1405},
      {"born after F14 keeps C13 whatever the income", "01/01/1970", 40000, 4385, 4385, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = c.Born;
    e.Job().TaxablePay = c.Income;
    e.Recompute();
    TPersonal& p = e.Engine.Personal();
    EXPECT_DOUBLE_EQ(e.Engine.TOTINC().IncomeForAgeAllowance(), c.Income) << c.What;
    EXPECT_DOUBLE_EQ(p.AllowanceByAge(), c.ByAge) << c.What;
    EXPECT_NEAR(p.PersonalAllowance(), c.Allowance, Penny) << c.What;
    EXPECT_NEAR(p.AgeAllowanceWithdrawn(), c.Withdrawn, Penny) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.ALLOWS().BasicPersonalAllowance(), 4385) << c.What;
    EXPECT_NEAR(e.Engine.ALLOWS().AgeAllowanceAddition(), c.Allowance - 4385, Penny) << c.What;
  }
}

TEST(Allowances, TheBlindPersonsAllowanceNeedsAnAuthorityAndTheSurplusCountsAsEntered) {
  struct Case {
    const char* What;
    const char* Authority;
    double Surplus;
    double Blind, Total;
  };
  const Case cases[] = {
      {"registered, with a surplus from the spouse", "Kent County Council", 500, 1400, 6285},
      {"registered only", "Kent County Council", 0, 1400, 5785},
      {"a registration date but no authority", "", 500, 0, 4885},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = "14/07/1970";
    e.Doc.Allowances.Blind.RegistrationDate = "01/03/1999";
    e.Doc.Allowances.Blind.Authority = c.Authority;
    e.Doc.Allowances.Blind.SurplusAmount = c.Surplus;
    e.Recompute();
    TALLOWS& a = e.Engine.ALLOWS();
    EXPECT_DOUBLE_EQ(e.Engine.Blind().RegisteredBlindAllowance(), c.Blind) << c.What;
    EXPECT_DOUBLE_EQ(a.BlindPersonsAllowance(), c.Blind) << c.What;
    EXPECT_DOUBLE_EQ(a.BlindPersonsSurplusAllowance(), c.Surplus) << c.What;
    EXPECT_DOUBLE_EQ(a.BlindAllowancesTotal(), c.Blind + c.Surplus) << c.What;
    EXPECT_DOUBLE_EQ(a.TotalAllowances(), c.Total) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.TOTINC().TotalDeductionsAndAllowances(), c.Total) << c.What;
  }
}

TEST(Allowances, ANonResidentGetsNoneUnlessClaimingUKAllowances) {
  struct Case {
    const char* What;
    int Listed, Other;
    bool None;
  };
  const Case cases[] = {
      {"claims none", 0, 0, true},
      {"claims as one of the listed groups", 1, 0, false},
      {"claims for another reason", 0, 1, false},
      {"an answer other than 1 is no claim", 2, 0, true},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TNonResidence& n = e.Doc.PersonalDetails.NonResidence;
    n.ClaimingNonResidence = 1;
    n.ClaimUKAllowances = c.Listed;
    n.UKAllowancesOtherReason = c.Other;
    e.Doc.PersonalDetails.DateOfBirth = "01/01/1930";
    e.Doc.Allowances.Blind.Authority = "Kent County Council";
    e.Doc.Allowances.Blind.SurplusAmount = 500;
    e.Job().TaxablePay = 10000;
    e.Recompute();
    TALLOWS& a = e.Engine.ALLOWS();
    EXPECT_EQ(a.NoAllowancesAsNonResident(), c.None) << c.What;
    const double allowances = c.None ? 0 : 5790 + 1400 + 500;
    EXPECT_DOUBLE_EQ(a.TotalAllowances(), allowances) << c.What;
    EXPECT_DOUBLE_EQ(a.BasicPersonalAllowance(), c.None ? 0 : 4385) << c.What;
    EXPECT_DOUBLE_EQ(a.AgeAllowanceAddition(), c.None ? 0 : 1405) << c.What;
    EXPECT_DOUBLE_EQ(a.BlindAllowancesTotal(), c.None ? 0 : 1900) << c.What;
    // Their own cells still compute.
    EXPECT_DOUBLE_EQ(e.Engine.Personal().PersonalAllowance(), 5790) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.Blind().RegisteredBlindAllowance(), 1400) << c.What;
  }
}
