/*
 * Checks the married couple's allowance from the choice of age band to the tax it saves. The cases
 * fill in a fresh document, mostly through MarriedMan, adjust it, call Recompute and then read the
 * cells. The older birth date picks the band, the income restriction lowers that amount, a
 * marriage within the year scales it by months, and the taxpayer's choice divides it. RRALLOWS
 * then hands on the share that belongs to the taxpayer's sex, or nothing where the age date rules
 * out a claim, and TOTTAX takes 10% of it off the tax.
 */
#include "EngineFixture.h"

#include "engine/TMarrAll.h"
#include "engine/TMarried.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSUM.h"
#include "engine/TTOTTAX.h"

#include <gtest/gtest.h>

// With the shipped constants: C18 2,000; C19 5,185; C20 5,255; C21 05/04/1935;
// C22 17,000; F14 05/04/1936; F15 06/04/1926; C3 05/04/2000; C6 06/04/2001;
// C13 4,385, C14 5,790, C15 6,050; F18 0.10.

namespace {

using TChoice = int TMarriedAll::*;

// One of the four, as the page keeps them.
void Allocate(TMarriedAll& married, TChoice choice) {
  // The four are separate fields, so setting one does not clear the others. MarriedMan has already
  // set AllToYou, and a later choice would otherwise leave two of them on.
  for (const TChoice each : {&TMarriedAll::NoAllocation, &TMarriedAll::AllToYou,
                             &TMarriedAll::AllToSpouse, &TMarriedAll::DividedEqually})
    married.*each = 0;
  married.*choice = 1;
}

// A husband married all year who keeps the whole allowance, with his pay.
void MarriedMan(TEngineOnDocument& e, const char* born, const char* wifeBorn, double pay) {
  // Tests that want a wife as the taxpayer, or another allocation, must change the document after
  // this call, because it overwrites both. It leaves the marriage date and the previous wife's
  // date unset.
  TPersonalDetails& p = e.Doc.PersonalDetails;
  p.Male = 1;
  p.DateOfBirth = born;
  p.SpouseDateOfBirth = wifeBorn;
  p.MaritalStatusStart = 1;
  p.MaritalStatusEnd = 1;
  Allocate(e.Doc.Allowances.Married, &TMarriedAll::AllToYou);
  e.Job().TaxablePay = pay;
}

}  // namespace

TEST(MarriedCouplesAllowance, TheAgeDateIsTheOlderSpousesAndDecidesTheBandAndTheClaim) {
  struct Case {
    const char* What;
    const char* Own;
    const char* Spouse;
    const char* PreviousWife;
    const char* AgeDate;  // blank for none
    double ByAge;
    bool CanClaim;
  };
  // The band and the claim have different cut-offs. An age date of 06/04/1935 is past C21 but not
  // past F14, so it earns the 5,185 band and still gives no claim. A previous wife's date counts
  // only when it is valid and earlier than the spouse's. If either spouse's own date is blank
  // there is no age date at all, and that falls in the oldest band with a claim allowed.
  const Case cases[] = {
      {"a previous wife older than the spouse", "01/01/1950", "01/01/1934", "01/01/1925",
       "01/01/1925", 5255, true},
      {"a previous wife younger than the spouse", "01/01/1950", "01/01/1934", "01/01/1940",
       "01/01/1934", 5185, true},
      {"a previous wife's date that is no date", "01/01/1950", "01/01/1934", "31/02/1925",
       "01/01/1934", 5185, true},
      {"no spouse's date, whatever the previous wife's", "01/01/1950", "", "01/01/1925", "", 5255,
       true},
      {"no own date", "", "01/01/1950", "", "", 5255, true},
      {"the taxpayer the older", "01/01/1933", "01/01/1950", "", "01/01/1933", 5185, true},
      {"on C21", "05/04/1935", "01/01/1950", "", "05/04/1935", 5185, true},
      {"the day after C21", "06/04/1935", "01/01/1950", "", "06/04/1935", 5185, false},
      {"on F14", "05/04/1936", "01/01/1950", "", "05/04/1936", 5185, false},
      {"the day after F14", "06/04/1936", "01/01/1950", "", "06/04/1936", 2000, false},
      {"on F15", "06/04/1926", "01/01/1950", "", "06/04/1926", 5185, true},
      {"the day before F15", "05/04/1926", "01/01/1950", "", "05/04/1926", 5255, true},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    MarriedMan(e, c.Own, c.Spouse, 10000);
    e.Doc.Allowances.Married.PreviousWifeBirthDate = c.PreviousWife;
    e.Recompute();
    TMarried& m = e.Engine.Married();
    // A blank expected date stands for ZeroDate and is kept away from StrToDate, which needs a
    // real date.
    const TDate ageDate = *c.AgeDate ? StrToDate(c.AgeDate) : ZeroDate;
    EXPECT_EQ(m.MarriageAgeDate(), ageDate) << c.What;
    EXPECT_DOUBLE_EQ(m.MarriedCouplesAllowanceByAge(), c.ByAge) << c.What;
    // Equal to the amount by age because pay of 10,000 is below C22 and no marriage date is
    // entered, so neither the restriction nor the months change it.
    EXPECT_DOUBLE_EQ(m.MarriedCouplesAllowance(), c.ByAge) << c.What;
    // The claim is tested in RRALLOWS and not in TMarried, which still reports 5,185 or 2,000 for
    // a couple who cannot claim.
    EXPECT_EQ(e.Engine.RRALLOWS().CanClaimMarriedCouplesAllowance(), c.CanClaim) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MarriedCouplesAllowance(), c.CanClaim ? c.ByAge : 0)
        << c.What;
  }
}

// Half the income above C22 comes off the age-related allowances, the personal
// allowance's addition first.
TEST(MarriedCouplesAllowance, TheIncomeRestrictionTakesWhatThePersonalAllowanceLeft) {
  struct Case {
    const char* What;
    const char* Own;
    const char* Spouse;
    double Income;
    double Withdrawn, Reduction, Allowance;
  };
  // At 21,000 the half-excess is (21,000 - 17,000) / 2 = 2,000. The personal allowance gives up
  // its addition of 5,790 - 4,385 = 1,405, and the other 595 leaves 5,185 - 595 = 4,590. A husband
  // born in 1960 has no addition to lose, so his whole 455 comes off 5,255.
  const Case cases[] = {
      {"income at C22", "01/01/1930", "01/01/1932", 17000, 0, 0, 5185},
      {"the personal allowance takes the whole half-excess", "01/01/1930", "01/01/1932", 18000,
       500, 0, 5185},
      {"the rest comes off this allowance", "01/01/1930", "01/01/1932", 21000, 1405, 595, 4590},
      {"never below C18", "01/01/1930", "01/01/1932", 40000, 1405, 10095, 2000},
      {"a husband too young for an age addition", "01/01/1960", "01/01/1925", 17910, 0, 455,
       4800},
      {"a couple too young for the age bands", "01/01/1950", "01/01/1952", 40000, 0, 11500, 2000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    MarriedMan(e, c.Own, c.Spouse, c.Income);
    e.Recompute();
    TMarried& m = e.Engine.Married();
    EXPECT_DOUBLE_EQ(m.AgeIncome(), c.Income) << c.What;
    EXPECT_NEAR(m.PersonalAllowanceWithdrawn(), c.Withdrawn, Penny) << c.What;
    // The reduction is not capped at what the allowance can lose: at 40,000 it is 11,500 - 1,405 =
    // 10,095, and the floor at C18 is applied afterwards.
    EXPECT_NEAR(m.AllowanceReduction(), c.Reduction, Penny) << c.What;
    EXPECT_NEAR(m.RestrictedMarriedCouplesAllowance(), c.Allowance, Penny) << c.What;
    EXPECT_NEAR(m.MarriedCouplesAllowance(), c.Allowance, Penny) << c.What;
  }
}

// The oldest band, 5,255 a year; the minimum amount C18.
TEST(MarriedCouplesAllowance, TheYearOfMarriageCountsTaxMonthsAndRoundsUp) {
  struct Case {
    const char* Married;
    bool InYear;
    double Month, MonthsMarried, Allowance, Minimum;
  };
  // Tax months start on the 6th, so 05/05/2000 still belongs to month 4 and counts 12 months,
  // while 05/04/2001 belongs to month 3 and counts 1. The month is worked out for dates outside
  // the year too, but there it does not scale the allowance: 05/04/2000 gives 1 month and still
  // the full 5,255.
  const Case cases[] = {
      {"06/04/2000", true, 4, 12, 5255, 2000},  // the day after C3
      {"05/05/2000", true, 4, 12, 5255, 2000},
      {"06/05/2000", true, 5, 11, 4818, 1834},  // 4,817.08 and 1,833.33 rounded up
      {"05/04/2001", true, 3, 1, 438, 167},     // 437.92 and 166.67 rounded up
      {"05/04/2000", false, 3, 1, 5255, 2000},  // C3 is before the year
      {"06/04/2001", false, 4, 12, 5255, 2000}, // C6 is after it
      {"", false, 0, 12, 5255, 2000},
      {"31/02/2000", false, 0, 12, 5255, 2000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    MarriedMan(e, "01/01/1925", "01/01/1930", 10000);
    e.Doc.Allowances.Married.MarriageDate = c.Married;
    e.Recompute();
    TMarried& m = e.Engine.Married();
    EXPECT_EQ(m.MarriedInTheYear(), c.InYear) << c.Married;
    EXPECT_EQ(m.MarriageMonth(), c.Month) << c.Married;
    EXPECT_EQ(m.MonthsMarried(), c.MonthsMarried) << c.Married;
    EXPECT_EQ(m.MinimumMonthsMarried(), c.MonthsMarried) << c.Married;
    EXPECT_DOUBLE_EQ(m.MarriedCouplesAllowance(), c.Allowance) << c.Married;
    EXPECT_DOUBLE_EQ(m.MinimumAmountDue(), c.Minimum) << c.Married;
    EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MarriedCouplesAllowance(), c.Allowance) << c.Married;
  }
}

// A young husband with an older wife whose income brings the allowance down
// to 4,800, 400 a month: a pro rata amount without a fraction stands. An older
// husband takes the same income off his personal allowance and keeps 5,255.
TEST(MarriedCouplesAllowance, AWholePoundProRataStandsAndAFractionRoundsUp) {
  struct Case {
    const char* Born;
    const char* Married;
    double ProRata, Rounded;
  };
  // The restriction comes before the months: 5,255 - 455 = 4,800, and 11/12 of that is exactly
  // 4,400. Rounding up must leave such a figure alone, whereas 5,255 x 10/12 = 4,379.17 becomes
  // 4,380.
  const Case cases[] = {
      {"01/01/1960", "06/05/2000", 4400, 4400},
      {"01/01/1960", "05/04/2001", 400, 400},
      {"01/01/1925", "06/06/2000", 4379.17, 4380},  // 10 months
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    MarriedMan(e, c.Born, "01/01/1925", 17910);
    e.Doc.Allowances.Married.MarriageDate = c.Married;
    e.Recompute();
    TMarried& m = e.Engine.Married();
    EXPECT_NEAR(m.ProRatedAllowance(), c.ProRata, Penny) << c.Married;
    EXPECT_DOUBLE_EQ(m.ProRatedAllowanceRounded(), c.Rounded) << c.Married;
    EXPECT_DOUBLE_EQ(m.MarriedCouplesAllowance(), c.Rounded) << c.Married;
  }
}

// The taxpayer's own choice; the restricted-rate reliefs take the husband's
// share for a man and the wife's for a woman. A full allowance of 5,185, or
// 4,753 and a minimum of 1,834 for 11 months.
TEST(MarriedCouplesAllowance, TheAllocationBetweenHusbandAndWife) {
  struct Case {
    const char* What;
    TChoice Choice;
    const char* Married;
    double Husband, Wife;
  };
  // Husband and Wife are not two halves of one return. They are what a man and a woman would each
  // get by making this choice on their own return, so "All to you" gives him 5,185 and her the
  // 2,000 minimum.
  const Case cases[] = {
      {"None", &TMarriedAll::NoAllocation, "", 0, 0},
      {"All to you", &TMarriedAll::AllToYou, "", 5185, 2000},
      {"All to spouse", &TMarriedAll::AllToSpouse, "", 3185, 0},
      {"Divided equally", &TMarriedAll::DividedEqually, "", 4185, 1000},
      {"None, married in May", &TMarriedAll::NoAllocation, "06/05/2000", 0, 0},
      {"All to you, married in May", &TMarriedAll::AllToYou, "06/05/2000", 4753, 1834},
      // 4,753 - 11/12 x 2,000 = 2,919.67.
      {"All to spouse, married in May", &TMarriedAll::AllToSpouse, "06/05/2000", 2920, 0},
      // 4,753 - 916.67 = 3,836.33; 11/12 x 1,000 = 916.67.
      {"Divided equally, married in May", &TMarriedAll::DividedEqually, "06/05/2000", 3836, 917},
  };
  for (const auto& c : cases) {
    // Both share cells are the same whoever the taxpayer is; the sex only decides which of them
    // RRALLOWS takes.
    for (const bool male : {true, false}) {
      TEngineOnDocument e;
      MarriedMan(e, "01/01/1930", "01/01/1932", 10000);
      e.Doc.PersonalDetails.Male = male ? 1 : 0;
      e.Doc.PersonalDetails.Female = male ? 0 : 1;
      e.Doc.Allowances.Married.MarriageDate = c.Married;
      // Has to follow MarriedMan, which would put the choice back to AllToYou.
      Allocate(e.Doc.Allowances.Married, c.Choice);
      e.Recompute();
      TMarrAll& a = e.Engine.MarrAll();
      EXPECT_DOUBLE_EQ(a.HusbandsShare(), c.Husband) << c.What;
      EXPECT_DOUBLE_EQ(a.WifesShare(), c.Wife) << c.What;
      EXPECT_DOUBLE_EQ(e.Engine.RRALLOWS().MarriedCouplesAllowance(), male ? c.Husband : c.Wife)
          << c.What << (male ? ", a husband" : ", a wife");
    }
  }
}

// Half of an odd C18 is a half pound, which goes to the even pound.
TEST(MarriedCouplesAllowance, DividedEquallyRoundsAHalfPoundToEven) {
  struct Case {
    const char* C18;
    double Husband, Wife;
  };
  // The two values catch different mistakes: rounding halves up would give 4,185 and 1,001 for C18
  // of 2,001, and rounding them down would give 4,183 and 1,001 for 2,003. The rounded shares need
  // not add up to 5,185; here they make 5,184 and 5,186.
  const Case cases[] = {
      {"C18=2001", 4184, 1000},  // 4,184.50 and 1,000.50
      {"C18=2003", 4184, 1002},  // 4,183.50 and 1,001.50
  };
  for (const auto& c : cases) {
    TEngineOnDocument e(WithLine("C18=2000", c.C18));
    MarriedMan(e, "01/01/1930", "01/01/1932", 10000);
    Allocate(e.Doc.Allowances.Married, &TMarriedAll::DividedEqually);
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.MarrAll().HusbandsShare(), c.Husband) << c.C18;
    EXPECT_DOUBLE_EQ(e.Engine.MarrAll().WifesShare(), c.Wife) << c.C18;
  }
}

// 15,000 of pay less 5,790: 152 + 7,690 x 0.22 = 1,843.80 at the bands, less
// 10% of 5,185.
TEST(MarriedCouplesAllowance, AnOlderMarriedManEndToEnd) {
  TEngineOnDocument e;
  // Born in 1930, he has the C14 personal allowance of 5,790, and 15,000 is below C22, so neither
  // allowance is restricted.
  MarriedMan(e, "01/01/1930", "01/03/1932", 15000);
  e.Job().TaxDeducted = 1500;
  e.Recompute();
  TTOTTAX& t = e.Engine.TOTTAX();
  EXPECT_NEAR(t.TaxAtBands(), 1843.80, Penny);
  EXPECT_NEAR(t.RestrictedRateReliefs(), 5185, Penny);
  EXPECT_NEAR(t.RestrictedRateReduction(), 518.50, Penny);
  EXPECT_NEAR(t.TaxAfterReductions(), 1325.30, Penny);
  EXPECT_NEAR(t.IncomeTaxAndClass4Due(), 1325.30, Penny);
  // The balance is the tax due less the tax deducted, 1,325.30 - 1,500, so an overpayment is
  // negative here and positive as a repayment.
  EXPECT_NEAR(e.Engine.SUM().BalanceForYear(), -174.70, Penny);
  EXPECT_NEAR(e.Engine.SUM().RepaymentDue(), 174.70, Penny);
}
