#include "EngineFixture.h"

#include "engine/MaritalStatus.h"
#include "engine/TMntOut.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSUM.h"
#include "engine/TTOTTAX.h"
#include "engine/TWba.h"

#include <gtest/gtest.h>

// With the shipped constants: C18 2,000; C19 5,185; C25 2,000; C26 05/04/1999;
// C4 06/04/2000; F18 0.10.

namespace {

// Born in C19's band, the whole allowance to the husband; the husband's share
// is 5,185 and the wife's 2,000.
void OlderCouple(TTaxDocument& doc, int male, int statusStart, int statusEnd) {
  TPersonalDetails& p = doc.PersonalDetails;
  p.Male = male;
  p.Female = male == 1 ? 0 : 1;
  p.DateOfBirth = "01/01/1930";
  p.SpouseDateOfBirth = "01/01/1932";
  p.MaritalStatusStart = statusStart;
  p.MaritalStatusEnd = statusEnd;
  doc.Allowances.Married.AllToYou = 1;
}

}  // namespace

// A man is taken to be a husband widowed in the year only when he was
// married at the start: he keeps the allowance for that year.
TEST(RestrictedRateReliefs, TheMarriedCouplesAllowanceNeedsMarriageAndNoWidowhoodAtTheEnd) {
  using namespace MaritalStatus;
  struct Case {
    const char* What;
    int Start, End;
    bool CanClaim;
  };
  const Case cases[] = {
      {"married all year", Married, Married, true},
      {"married at the start, divorced at the end", Married, Divorced, true},
      {"married at the start, widowed at the end", Married, Widowed, true},
      {"widowed all year", Widowed, Widowed, false},
      {"separated at the start, widowed at the end", Separated, Widowed, false},
      {"single at the start, married at the end", Single, Married, true},
      {"widowed at the start, married again", Widowed, Married, true},
      {"separated all year", Separated, Separated, false},
      {"single all year", Single, Single, false},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    OlderCouple(e.Doc, 1, c.Start, c.End);
    e.Recompute();
    TRRALLOWS& r = e.Engine.RRALLOWS();
    EXPECT_EQ(r.CanClaimMarriedCouplesAllowance(), c.CanClaim) << c.What;
    EXPECT_DOUBLE_EQ(r.MarriedCouplesAllowance(), c.CanClaim ? 5185 : 0) << c.What;
    EXPECT_DOUBLE_EQ(r.RestrictedRateReliefsTotal(), c.CanClaim ? 5185 : 0) << c.What;
  }
}

// A widow's share goes through the transfer rules, never through her own
// claim; so does a taxpayer of neither sex.
TEST(RestrictedRateReliefs, AWomanWidowedByTheEndOfTheYearHasNoClaim) {
  for (const int female : {1, 0}) {
    TEngineOnDocument e;
    OlderCouple(e.Doc, 0, MaritalStatus::Married, MaritalStatus::Widowed);
    e.Doc.PersonalDetails.Female = female;
    e.Recompute();
    TRRALLOWS& r = e.Engine.RRALLOWS();
    EXPECT_FALSE(r.CanClaimMarriedCouplesAllowance()) << female;
    EXPECT_DOUBLE_EQ(r.MarriedCouplesAllowance(), 0) << female;
    EXPECT_DOUBLE_EQ(r.RestrictedRateReliefsTotal(), 0) << female;
  }
}

// Worked by hand: born 1933, so 67 in the year, with the age allowances
// 5,790 and 5,185 in full on a pension of 15,000 (below C22 17,000). Tax at
// the bands on 9,210 is 152.00 + 1,691.80 = 1,843.80; the married couple's
// allowance at 10% takes off 518.50, leaving 1,325.30, of which the 1,300
// deducted from the pension leaves 25.30 to pay.
TEST(RestrictedRateReliefs, AHusbandWidowedInTheYearKeepsTheAllowance) {
  TEngineOnDocument e;
  TPersonalDetails& p = e.Doc.PersonalDetails;
  p.Male = 1;
  p.DateOfBirth = "01/06/1933";
  p.SpouseDateOfBirth = "01/01/1935";  // his own age sets the allowance
  p.MaritalStatusStart = MaritalStatus::Married;
  p.MaritalStatusEnd = MaritalStatus::Widowed;
  e.Doc.Allowances.Married.AllToYou = 1;  // he claims the whole allowance
  e.Doc.Income.Pensions.OtherPensionsGross = 15000;
  e.Doc.Income.Pensions.OtherPensionsTaxDeducted = 1300;
  e.Recompute();
  TTOTTAX& t = e.Engine.TOTTAX();
  EXPECT_NEAR(t.TaxAtBands(), 1843.80, Penny);
  EXPECT_NEAR(e.Engine.RRALLOWS().MarriedCouplesAllowance(), 5185, Penny);
  EXPECT_NEAR(t.RestrictedRateReduction(), 518.50, Penny);
  EXPECT_NEAR(t.IncomeTaxAndClass4Due(), 1325.30, Penny);
  EXPECT_NEAR(e.Engine.SUM().TotalTaxDue(), 25.30, Penny);
}

TEST(RestrictedRateReliefs, TheWifesShareUnlessTheTaxpayerIsAMan) {
  struct Case {
    const char* What;
    int Male, Female;
    double Share;
  };
  const Case cases[] = {
      {"a man", 1, 0, 5185},
      {"a woman", 0, 1, 2000},
      {"neither chosen", 0, 0, 2000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    OlderCouple(e.Doc, c.Male, MaritalStatus::Married, MaritalStatus::Married);
    e.Doc.PersonalDetails.Female = c.Female;
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MarriedCouplesAllowance(), c.Share) << c.What;
  }
}

// The surplus counts as entered, even with no allocation or no claim of the
// couple's own.
TEST(RestrictedRateReliefs, TheSurplusFromTheSpouseAlwaysCounts) {
  struct Case {
    const char* What;
    int Status, AllToYou;
    double Allowances;
  };
  const Case cases[] = {
      {"married, all to the husband", MaritalStatus::Married, 1, 5185 + 400},
      {"married, no allocation", MaritalStatus::Married, 0, 400},
      {"single", MaritalStatus::Single, 1, 400},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    OlderCouple(e.Doc, 1, c.Status, c.Status);
    e.Doc.Allowances.Married.AllToYou = c.AllToYou;
    e.Doc.Allowances.Married.SurplusAmount = 400;
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MarriedCouplesSurplusAllowance(), 400) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().AllowancesAtRestrictedRate(), c.Allowances) << c.What;
  }
}

TEST(RestrictedRateReliefs, TheWidowsBereavementAllowance) {
  struct Case {
    const char* What;
    int Male, Female, Start;
    const char* Died;
    int Claimed;
    bool Due;
    double Allowance;
  };
  const Case cases[] = {
      {"died on C26", 0, 1, 4, "05/04/1999", 1, false, 0},
      {"died the day after C26", 0, 1, 4, "06/04/1999", 1, true, 2000},
      {"died the day before C4", 0, 1, 4, "05/04/2000", 1, true, 2000},
      {"died on C4", 0, 1, 4, "06/04/2000", 1, false, 0},
      {"no date of death", 0, 1, 4, "", 1, false, 0},
      {"not a date", 0, 1, 4, "31/02/2000", 1, false, 0},
      {"married at the start", 0, 1, 1, "01/01/2000", 1, false, 0},
      {"the claim box is not asked", 0, 1, 4, "01/01/2000", 0, true, 2000},
      {"a man", 1, 0, 4, "01/01/2000", 1, true, 0},
      {"neither sex chosen", 0, 0, 4, "01/01/2000", 1, true, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TPersonalDetails& p = e.Doc.PersonalDetails;
    p.DateOfBirth = WorkingAge;
    p.Male = c.Male;
    p.Female = c.Female;
    p.MaritalStatusStart = c.Start;
    p.MaritalStatusEnd = c.Start;
    e.Doc.Allowances.Widows.HusbandDeathDate = c.Died;
    e.Doc.Allowances.Widows.ClaimWidowsBereavement = c.Claimed;
    e.Recompute();
    EXPECT_EQ(e.Engine.Wba().IsWidowsBereavementDue(), c.Due) << c.What;
    TRRALLOWS& r = e.Engine.RRALLOWS();
    EXPECT_DOUBLE_EQ(r.WidowsBereavementAllowance(), c.Allowance) << c.What;
    EXPECT_DOUBLE_EQ(r.AllowancesClaimedTotal(), c.Allowance) << c.What;
    EXPECT_NEAR(e.Engine.TOTTAX().RestrictedRateReduction(), c.Allowance * 0.10, Penny) << c.What;
  }
}

TEST(RestrictedRateReliefs, MaintenanceReliefIsCappedAtC18) {
  struct Case {
    double Paid, Relief;
  };
  const Case cases[] = {{0, 0}, {1500, 1500}, {2000, 2000}, {2500, 2000}};
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.Outgoings.Other.MaintenancePayments = c.Paid;
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.MntOut().MaintenanceRelief(), c.Relief) << c.Paid;
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MaintenanceRelief(), c.Relief) << c.Paid;
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().RestrictedRateReliefsTotal(), c.Relief) << c.Paid;
  }
}

// A non-resident who claims no UK allowances loses the three allowances but
// keeps maintenance relief; what was claimed is still counted.
TEST(RestrictedRateReliefs, ANonResidentWithoutUKAllowancesKeepsOnlyMaintenanceRelief) {
  for (const bool nonResident : {false, true}) {
    TEngineOnDocument e;
    OlderCouple(e.Doc, 1, MaritalStatus::Married, MaritalStatus::Married);
    e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = nonResident ? 1 : 0;
    e.Doc.Allowances.Married.SurplusAmount = 300;
    e.Doc.Outgoings.Other.MaintenancePayments = 2500;
    e.Recompute();
    TRRALLOWS& r = e.Engine.RRALLOWS();
    const double allowances = nonResident ? 0 : 5185 + 300;
    EXPECT_EQ(r.NoAllowancesAsNonResident(), nonResident);
    EXPECT_DOUBLE_EQ(r.AllowancesAtRestrictedRate(), allowances) << nonResident;
    EXPECT_DOUBLE_EQ(r.MaintenanceRelief(), 2000) << nonResident;
    EXPECT_DOUBLE_EQ(r.RestrictedRateReliefsTotal(), allowances + 2000) << nonResident;
    EXPECT_DOUBLE_EQ(r.AllowancesClaimedTotal(), 5185 + 300) << nonResident;
    EXPECT_NEAR(e.Engine.TOTTAX().RestrictedRateReduction(), (allowances + 2000) * 0.10, Penny)
        << nonResident;
  }
}

// Memoised until the engine is reset.
TEST(RestrictedRateReliefs, TheAllowancesClaimedAreKeptUntilReset) {
  TEngineOnDocument e;
  e.Doc.Allowances.Married.SurplusAmount = 300;
  e.Recompute();
  EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().AllowancesClaimedTotal(), 300);
  e.Doc.Allowances.Married.SurplusAmount = 500;
  EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().AllowancesClaimedTotal(), 300);
  EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().AllowancesAtRestrictedRate(), 500);
  e.Recompute();
  EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().AllowancesClaimedTotal(), 500);
}
