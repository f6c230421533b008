/*
 * Pins down the text report of the allowances section, first as a whole and then part by part. Two
 * tests pass a complete TAllowances to ReportText, one newly made and one built by Filled(), and
 * compare the whole text, so headings, blank lines and order all count. The others hand ReportText
 * a single part and vary its flags, to show which answers bring lines in and which keep them out.
 * Expected text is built with CrLf, which ends each line given to it with a carriage return and
 * line feed.
 */
#include "DocumentText.h"

#include "model/Allowances.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture object for each test, so Restore is constructed before the test
// body runs and destroyed after it, and no test shares it with another.
class AllowancesExport : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// Builds a section with claims made in each part, so that the optional lines appear. The amounts
// differ from one another, so a figure printed against the wrong caption fails the comparison.
TAllowances Filled() {
  TAllowances a;
  TMarriedAll& m = a.Married;
  m.MarriageDate = "14/08/2000";
  m.SpouseName = "John Smith";
  m.PreviousWifeBirthDate = "02/03/1950";
  // A new record starts with this flag on, which is why the first test finds "No allocation of
  // MCA". It has to be turned off for a record that makes an allocation.
  m.NoAllocation = 0;
  m.DividedEqually = 1;
  // This must be 0 for the transfer lines to print: with NoSurplus at 1 the direction flag is
  // ignored, as the first row of the choices table shows.
  m.NoSurplus = 0;
  m.SurplusToSpouse = 1;
  m.SurplusAmount = 1234.56;

  TTransAll& t = a.Transitional;
  t.ClaimTransitional = 1;
  // Each entry prints as a line of its own beneath an "Additional information" heading. With an
  // empty list the heading goes too, as the report of a new section shows.
  t.AdditionalInfo = {"Husband abroad", "Since 1996"};
  t.HusbandUnusedAllowance = 4335;
  t.TransitionalAllowance9697 = 1790;
  t.PersonalAllowance9697 = 3765;

  TBlindAll& b = a.Blind;
  b.RegistrationDate = "15/06/1998";
  b.Authority = "Leeds City Council";
  // Needed as in the married part: a new blind record hides its surplus lines until this is 0,
  // whichever direction is chosen.
  b.NoSurplus = 0;
  b.SurplusFromSpouse = 1;
  b.SurplusAmount = 640.5;

  a.Aged.MarriedOver75 = 1;

  TAdditionalAll& d = a.Additional;
  d.ChildName = "Kate Smith";
  d.ChildBirthDate = "09/09/1990";
  d.EducationalInstitution = "Leeds Grammar School";
  d.ChildLivesWithMe = 1;
  d.SharedClaim = 1;
  d.OtherClaimants = {"Mr P Smith", "2 Park Road"};
  // The share and the two day counts print as whole numbers, 60, 200 and 165, where money prints
  // with two decimals, so 4335 becomes 4335.00.
  d.SharePercent = 60;
  d.DaysWithMe = 200;
  d.DaysWithOther = 165;
  d.SpouseIncapacitated = 1;

  a.Widows.HusbandDeathDate = "03/02/1999";
  a.Widows.ClaimWidowsBereavement = 1;

  // None of the tax-credit answers is exported.
  a.TaxCredits.Children.Current().Name = "Kate Smith";
  a.TaxCredits.WorkingFamily.LoneParent = 1;
  a.TaxCredits.CTCDaysWithYou = 180;
  a.WFTCEligible = 1;
  return a;
}

}  // namespace

// Nothing is set here, so this fixes the lines that print regardless. Captions stay with empty
// dates and names, and amounts read 0.00, but the age-related part is absent altogether, heading
// included.
TEST_F(AllowancesExport, ANewSectionShowsNoAllocationAndNoOptionalLines) {
  EXPECT_EQ(ReportText(TAllowances()),
            CrLf({"ALLOWANCES DETAILS",
                  "==================",
                  "",
                  "MARRIED COUPLE'S ALLOWANCE",
                  "---------------------------",
                  "Date of marriage     : ",
                  "Spouse name          : ",
                  "Date of birth of previous wife : ",
                  "",
                  "No allocation of MCA",
                  "",
                  "TRANSITIONAL ALLOWANCE DETAILS",
                  "------------------------------",
                  "Husband's unused personal allowance : 0.00",
                  "Transitional allowance 1996-1997    : 0.00",
                  "Personal allowance 1996-1997        : 0.00",
                  "",
                  "",
                  "BLIND ALLOWANCE DETAILS",
                  "-----------------------",
                  "Date of registration : ",
                  "Name of authority    : ",
                  "",
                  "ADDITIONAL PERSONAL ALLOWANCE DETAILS",
                  "-------------------------------------",
                  "Name of child claimed for  : ",
                  "Date of birth of child     : ",
                  "Full-time educational inst.: ",
                  "",
                  "",
                  "WIDOWS BEREAVEMENT ALLOWANCE DETAILS",
                  "------------------------------------",
                  "Date of husband's death : ",
                  "",
                  "TAX CREDITS",
                  "-----------",
                  ""}));
}

// The counterpart of the new section's report. The "TAX CREDITS" heading must still stand with
// nothing beneath it, although Filled() gave that part a child, a lone parent and a day count.
TEST_F(AllowancesExport, AFilledSectionShowsEveryClaim) {
  EXPECT_EQ(ReportText(Filled()),
            CrLf({"ALLOWANCES DETAILS",
                  "==================",
                  "",
                  "MARRIED COUPLE'S ALLOWANCE",
                  "---------------------------",
                  "Date of marriage     : 14/08/2000",
                  "Spouse name          : John Smith",
                  "Date of birth of previous wife : 02/03/1950",
                  "",
                  "Allocation of MCA divided equally",
                  "Transfer surplus MCA to spouse",
                  "Amount of surplus MCA to transfer : 1234.56",
                  "",
                  "TRANSITIONAL ALLOWANCE DETAILS",
                  "------------------------------",
                  "Claim transitional allowance",
                  "Husband's unused personal allowance : 4335.00",
                  "Transitional allowance 1996-1997    : 1790.00",
                  "Personal allowance 1996-1997        : 3765.00",
                  "",
                  "Additional information",
                  "----------------------",
                  "Husband abroad",
                  "Since 1996",
                  "",
                  "BLIND ALLOWANCE DETAILS",
                  "-----------------------",
                  "Date of registration : 15/06/1998",
                  "Name of authority    : Leeds City Council",
                  "Transfer surplus from spouse",
                  "Amount transferred from spouse : 640.50",
                  "",
                  "AGE RELATED ALLOWANCE DETAILS",
                  "-----------------------------",
                  "Married",
                  "Over 75",
                  "",
                  "ADDITIONAL PERSONAL ALLOWANCE DETAILS",
                  "-------------------------------------",
                  "Name of child claimed for  : Kate Smith",
                  "Date of birth of child     : 09/09/1990",
                  "Full-time educational inst.: Leeds Grammar School",
                  "Child lives with me",
                  "",
                  "Shared claims",
                  "-------------",
                  "Other claimant name and address",
                  "-------------------------------",
                  "Mr P Smith",
                  "2 Park Road",
                  "",
                  "My share as a percentage : 60",
                  "Days with me             : 200",
                  "Days with other          : 165",
                  "",
                  "Spouse was unable to look after himself/herself throughout the tax year",
                  "",
                  "WIDOWS BEREAVEMENT ALLOWANCE DETAILS",
                  "------------------------------------",
                  "Claim widow's bereavement allowance",
                  "Date of husband's death : 03/02/1999",
                  "",
                  "TAX CREDITS",
                  "-----------",
                  ""}));
}

// Reports the married part alone. The first row sets SurplusToSpouse together with NoSurplus and
// expects no transfer line, so NoSurplus outranks the direction.
TEST_F(AllowancesExport, TheMarriedCouplesAllowanceChoices) {
  struct Case {
    int NoAllocation, AllToYou, AllToSpouse, DividedEqually;
    int NoSurplus, SurplusToSpouse, SurplusFromSpouse;
    std::string Lines;  // after the blank under the dates
  };
  const Case cases[] = {
      {0, 1, 0, 0, 1, 1, 0, CrLf({"Allocation of MCA to you", ""})},
      {0, 0, 1, 0, 1, 0, 0, CrLf({"Allocation of MCA to spouse", ""})},
      {0, 0, 0, 1, 0, 0, 1,
       CrLf({"Allocation of MCA divided equally", "Transfer surplus MCA from spouse",
             "Amount of surplus MCA to transfer : 99.50", ""})},
      // Neither direction chosen still reads as from the spouse.
      {0, 0, 0, 0, 0, 0, 0,
       CrLf({"Transfer surplus MCA from spouse", "Amount of surplus MCA to transfer : 99.50",
             ""})},
      // Only 1 is yes.
      {2, 0, 0, 0, 1, 0, 0, CrLf({""})},
  };
  for (const auto& c : cases) {
    TMarriedAll m;
    // Each flag is written from the row, noughts included, because a new record does not start
    // with them all at 0.
    m.NoAllocation = c.NoAllocation;
    m.AllToYou = c.AllToYou;
    m.AllToSpouse = c.AllToSpouse;
    m.DividedEqually = c.DividedEqually;
    m.NoSurplus = c.NoSurplus;
    m.SurplusToSpouse = c.SurplusToSpouse;
    m.SurplusFromSpouse = c.SurplusFromSpouse;
    // The same amount goes into each row, even where no surplus is expected, so the rows with
    // NoSurplus at 1 also prove that the amount line is held back. It prints as 99.50.
    m.SurplusAmount = 99.5;
    const std::string text = ReportText(m);
    // The first blank line is the one under the dates, and the 4 steps over its two line endings,
    // leaving just the allocation and surplus lines. Were there no blank line, npos + 4 would wrap
    // round to 3 and the comparison would run from the fourth character instead of throwing.
    EXPECT_EQ(text.substr(text.find("\r\n\r\n") + 4), c.Lines) << c.Lines;
  }
}

// With no claim the part must give an empty string, not even a blank line. When a claim is made,
// the single flags are looked at before the married ones, and both age bands of the married pair
// can print together.
TEST_F(AllowancesExport, TheAgeRelatedAllowanceShowsOnlyWhenClaimed) {
  struct Case {
    int SingleUnder75, SingleOver75, MarriedUnder75, MarriedOver75;
    std::string Lines;
  };
  const std::string heading =
      CrLf({"AGE RELATED ALLOWANCE DETAILS", "-----------------------------"});
  const Case cases[] = {
      {0, 0, 0, 0, ""},
      {2, 0, 0, 0, ""},  // only 1 is yes
      {1, 0, 0, 0, heading + CrLf({"Single", "Under 75", ""})},
      {0, 1, 1, 0, heading + CrLf({"Single", "Over 75", ""})},  // single wins
      {0, 0, 1, 1, heading + CrLf({"Married", "Under 75", "Over 75", ""})},
  };
  for (const auto& c : cases) {
    TAgedAll aged;
    aged.SingleUnder75 = c.SingleUnder75;
    aged.SingleOver75 = c.SingleOver75;
    aged.MarriedUnder75 = c.MarriedUnder75;
    aged.MarriedOver75 = c.MarriedOver75;
    EXPECT_EQ(ReportText(aged), c.Lines) << c.Lines;
  }
}

// SurplusToSpouse and an amount are set first while NoSurplus keeps its starting value, and no
// surplus text may appear. Turning NoSurplus off is then enough to bring the lines out.
TEST_F(AllowancesExport, ABlindPersonsSurplusShowsOnlyWhenTransferred) {
  TBlindAll b;
  b.SurplusToSpouse = 1;
  b.SurplusAmount = 12;
  EXPECT_EQ(ReportText(b).find("surplus"), std::string::npos);
  b.NoSurplus = 0;
  EXPECT_NE(ReportText(b).find(CrLf({"Transfer surplus to spouse",
                                   "Amount transferred from spouse : 12.00", ""})),
            std::string::npos);
}
