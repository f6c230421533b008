/*
 * Checks how the allowances section is read from saved bytes and written back. Fixture supplies
 * the bytes, LoadRecord fills a TAllowances from them and SavedRecord gives the bytes it would
 * write, so most checks are a load, a look at the fields and a comparison of the saved text.
 * Separate tests cover the shorter version 6 layout, the expansion of two-digit years, the rule
 * for having children, and a round trip through a whole TTaxDocument.
 */
#include "DocumentText.h"

#include "model/Allowances.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// A new object serves each test, so Restore brackets one test body at a time.
class Allowances : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// What a cleared tax-credit record and the three flags write.
std::string ClearedTaxCreditLines() {
  // The 1 after the first tag is the number of children: a cleared list still holds one unnamed
  // child, so its tag and blank lines follow. Empty dates are written as spaces and slashes, and
  // cleared does not mean nought throughout, as SingleClaimant starts at 1.
  return CrLf({"[Allowances Tax Credits]", "1", "[Tax Credit Child]", "", "  /  /    ", "0", "0",
               "[Tax Credit Working Family]", "0", "0", "0", "0", "0", "0", "0", "0", "0.00", "0",
               "0", "0", "0.00", "0.00", "  /  /    ", "1", "1", "1", "0.00", "0", "0", "0",
               "0"});
}

}  // namespace

// The fixture's answers hold distinct values wherever they stand side by
// side, so a line read into the wrong field shows.
TEST_F(Allowances, EveryFieldIsReadFromItsOwnLineAndSavedBack) {
  const std::string bytes = Fixture("allowances.tax");
  TAllowances a;
  // Fatal on failure, since the field checks below would mean nothing on a record that was not
  // read.
  ASSERT_TRUE(LoadRecord(a, bytes));

  const TMarriedAll& m = a.Married;
  EXPECT_EQ(m.MarriageDate, "14/08/2000");
  EXPECT_EQ(m.SpareText2, "Spare two");
  EXPECT_EQ(m.SpareDate, "01/01/1999");
  EXPECT_EQ(m.SpareText3, "Spare three");
  EXPECT_EQ(m.NoAllocation, 0);
  // Flags keep the number found in the file, here 2 and 3, rather than being cut down to 0 or 1.
  // The save must give the same numbers back.
  EXPECT_EQ(m.AllToYou, 2);
  EXPECT_EQ(m.AllToSpouse, 3);
  EXPECT_EQ(m.DividedEqually, 1);
  EXPECT_EQ(m.SpareText4, "Spare four");
  EXPECT_EQ(m.SpareText5, "Spare five");
  EXPECT_EQ(m.SurplusToSpouse, 1);
  EXPECT_EQ(m.SurplusFromSpouse, 4);
  EXPECT_EQ(m.SurplusAmount, 1234.56);
  EXPECT_EQ(m.SpareInteger, 7);
  EXPECT_EQ(m.SpouseName, "John Smith");
  EXPECT_EQ(m.SpareText1, "Spare one");
  EXPECT_EQ(m.NoSurplus, 0);
  EXPECT_EQ(m.PreviousWifeBirthDate, "02/03/1950");

  EXPECT_EQ(a.Transitional.ClaimTransitional, 1);
  EXPECT_EQ(a.Transitional.AdditionalInfo, (TStringList{"Husband abroad", "Since 1996"}));
  EXPECT_EQ(a.Transitional.HusbandUnusedAllowance, 4335);
  EXPECT_EQ(a.Transitional.PersonalAllowance9697, 3765);

  EXPECT_EQ(a.Blind.RegistrationDate, "15/06/1998");
  EXPECT_EQ(a.Blind.SurplusAmount, 640.5);
  EXPECT_EQ(a.Blind.Authority, "Leeds City Council");
  EXPECT_EQ(a.Blind.SurplusToSpouse, 3);
  EXPECT_EQ(a.Blind.SurplusFromSpouse, 1);
  EXPECT_EQ(a.Blind.NoSurplus, 0);

  EXPECT_EQ(a.Aged.SingleUnder75, 0);
  EXPECT_EQ(a.Aged.SingleOver75, 1);
  EXPECT_EQ(a.Aged.MarriedUnder75, 2);
  EXPECT_EQ(a.Aged.MarriedOver75, 3);

  const TAdditionalAll& d = a.Additional;
  EXPECT_EQ(d.ChildName, "Kate Smith");
  EXPECT_EQ(d.ChildBirthDate, "09/09/1990");
  EXPECT_EQ(d.ChildLivesWithMe, 1);
  EXPECT_EQ(d.EducationalInstitution, "Leeds Grammar School");
  EXPECT_EQ(d.OtherClaimants, (TStringList{"Mr P Smith", "2 Park Road"}));
  EXPECT_EQ(d.SharePercent, 60);
  EXPECT_EQ(d.DaysWithMe, 200);
  EXPECT_EQ(d.DaysWithOther, 165);
  EXPECT_EQ(d.SpouseIncapacitated, 4);
  EXPECT_EQ(d.SpareInteger, 9);
  EXPECT_EQ(d.SharedClaim, 1);

  EXPECT_EQ(a.Widows.HusbandDeathDate, "03/02/1999");
  EXPECT_EQ(a.Widows.ClaimWidowsBereavement, 1);

  const TTaxCreditsAll& t = a.TaxCredits;
  // Must stop the test if it fails, because the second child is indexed below.
  ASSERT_EQ(t.Children.Count(), 2);
  // After a load the first child is the current one, not the last one read.
  EXPECT_EQ(t.Children.CurrentIndex, 0);
  EXPECT_EQ(t.Children[0].Name, "Kate Smith");
  EXPECT_EQ(t.Children[0].BirthDate, "09/09/1990");
  EXPECT_EQ(t.Children[0].FullTimeEducation, 1);
  EXPECT_EQ(t.Children[0].SpareFlag, 3);
  EXPECT_EQ(t.Children[1].Name, "Tom Smith");
  const TTaxCreditWorkingFamily& f = t.WorkingFamily;
  EXPECT_EQ(f.SinglePerson, 0);
  EXPECT_EQ(f.LoneParent, 1);
  EXPECT_EQ(f.LivingWithPartner, 2);
  EXPECT_EQ(f.IncapacitatedPartner, 3);
  EXPECT_EQ(f.DisabilityBenefits, 4);
  EXPECT_EQ(f.EnhancedDisability, 5);
  EXPECT_EQ(f.HoursWorkedByYou, 16);
  EXPECT_EQ(f.HoursWorkedByPartner, 30);
  EXPECT_EQ(f.ChildcarePerWeek, 45.5);
  EXPECT_EQ(f.ChildrenInChildcare, 2);
  EXPECT_EQ(f.DisabledChildren, 1);
  EXPECT_EQ(f.EnhancedDisabilityChildren, 6);
  EXPECT_EQ(f.Capital, 3500);
  EXPECT_EQ(f.NetWeeklyIncome, 210.75);
  EXPECT_EQ(f.ClaimDate, "01/10/2000");
  EXPECT_EQ(t.SingleClaimant, 0);
  EXPECT_EQ(t.YouHaveHigherIncome, 2);
  EXPECT_EQ(t.ChildLivesWithYou, 3);
  EXPECT_EQ(t.CTCSharePercent, 50);
  EXPECT_EQ(t.CTCDaysWithYou, 180);
  EXPECT_EQ(a.WFTCEligible, 1);
  EXPECT_EQ(a.DPTCEligible, 2);
  EXPECT_EQ(a.CTCDue, 3);

  // Complements the field checks. Two fields swapped in both loading and saving would still give
  // equal bytes, and a line lost on saving would still pass the field checks.
  EXPECT_EQ(SavedRecord(a), bytes);
}

TEST_F(Allowances, AVersion6SectionKeepsTheNewerPartsClearedAndIsSavedWithThem) {
  const std::string old = Fixture("allowances-version-6.tax");
  TAllowances a;
  ASSERT_TRUE(LoadRecord(a, old, 6.0));  // takes its own lines, no more
  EXPECT_EQ(a.Married.NoSurplus, 0);     // the last line of the older record
  EXPECT_EQ(a.Married.PreviousWifeBirthDate, "");
  EXPECT_EQ(a.Widows.ClaimWidowsBereavement, 1);
  // Shows that the missing part holds its cleared values rather than noughts.
  EXPECT_EQ(a.TaxCredits.SingleClaimant, 1);
  // The list is not empty here: it holds its one blank child, which does not count without a name.
  EXPECT_FALSE(a.TaxCredits.Children.HasChildren());
  EXPECT_EQ(a.WFTCEligible, 0);
  EXPECT_EQ(a.DPTCEligible, 0);
  EXPECT_EQ(a.CTCDue, 0);

  std::string expected = old;
  // The date of birth of the previous wife is the last line of the married record, so in the newer
  // layout it falls just before the next tag. Being empty, it is saved as the blank date.
  expected.insert(expected.find("[Transitional Allowance]"), "  /  /    \r\n");
  // The tax credits and the three flags close the section, so their lines go at the very end.
  expected += ClearedTaxCreditLines();
  EXPECT_EQ(SavedRecord(a), expected);
}

// A two-digit year below the pivot becomes 20xx, and one at or above it 19xx. With pivot 1, 00
// gives 2000 but 01 gives 1901; with pivot 20, 19 gives 2019 but 20 gives 1920. A four-digit year
// is kept as it is, and dots turn into slashes.
TEST_F(Allowances, DatesExpandWithThePivotOfTheirRecord) {
  struct Case {
    const char* Stored;
    const char* Allowance;  // pivot 1
    const char* TaxCredit;  // pivot 20
  };
  const Case cases[] = {
      {"09/09/19", "09/09/1919", "09/09/2019"},
      {"09/09/00", "09/09/2000", "09/09/2000"},
      {"09/09/01", "09/09/1901", "09/09/2001"},
      {"09/09/20", "09/09/1920", "09/09/1920"},
      {"09.09.1990", "09/09/1990", "09/09/1990"},
      {"", "  /  /    ", "  /  /    "},  // an empty date, as older versions wrote
  };
  for (const auto& c : cases) {
    // Each row starts from a fresh copy of the fixture. The loop below ends when the old date is
    // no longer found, so no Stored value may contain 09/09/1990 itself; the dotted form does not.
    std::string bytes = Fixture("allowances.tax");
    // The same child's birth date, on the additional-allowance and tax-credit pages.
    for (std::size_t at; (at = bytes.find("09/09/1990")) != std::string::npos;)
      bytes.replace(at, 10, c.Stored);
    // The claim date lies in the working-family record and must follow the same pivot as the
    // tax-credit child. The 10 is the length of the date being replaced.
    bytes.replace(bytes.find("01/10/2000"), 10, c.Stored);
    TAllowances a;
    ASSERT_TRUE(LoadRecord(a, bytes)) << c.Stored;
    EXPECT_EQ(a.Additional.ChildBirthDate, c.Allowance) << c.Stored;
    EXPECT_EQ(a.TaxCredits.Children[0].BirthDate, c.TaxCredit) << c.Stored;
    EXPECT_EQ(a.TaxCredits.WorkingFamily.ClaimDate, c.TaxCredit) << c.Stored;
  }
}

TEST_F(Allowances, HasChildrenOnceAnyChildHasAName) {
  TTaxCreditChildren children;
  EXPECT_FALSE(children.HasChildren());
  children.Current().BirthDate = "09/09/1990";  // a date without a name does not count
  children.Current().FullTimeEducation = 1;
  // A second blank row must not change the answer: the rule looks at names, not at the number of
  // rows.
  children.Add();
  EXPECT_FALSE(children.HasChildren());
  children.Current().Name = "Tom";
  EXPECT_TRUE(children.HasChildren());
}

// Goes through a whole document instead of one section, so it also covers the other-matters page
// being saved and found again beside the allowances.
TEST_F(Allowances, WhatThePersonalDetailsPagesEditSurvivesASaveAndReload) {
  TTaxDocument doc;
  doc.Allowances.Married.MarriageDate = "14/08/2000";
  doc.Allowances.Widows.HusbandDeathDate = "03/02/1999";
  TTaxOtherMatters& o = doc.OtherInformation.OtherMatters;
  o.CalculateOwnTax = 0;
  o.CollectThroughCode = 1;
  o.AdditionalInfo = {"Figures for the pension", "are estimates"};
  const std::string saved = Saved(doc);

  TTaxDocument reloaded;
  // LoadBytes is expected to give an empty string, meaning no refusal. Fatal, as the fields below
  // depend on the load.
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  EXPECT_EQ(reloaded.Allowances.Married.MarriageDate, "14/08/2000");
  EXPECT_EQ(reloaded.Allowances.Widows.HusbandDeathDate, "03/02/1999");
  EXPECT_EQ(reloaded.OtherInformation.OtherMatters.CalculateOwnTax, 0);
  EXPECT_EQ(reloaded.OtherInformation.OtherMatters.CollectThroughCode, 1);
  EXPECT_EQ(reloaded.OtherInformation.OtherMatters.AdditionalInfo, o.AdditionalInfo);
  // Saving the reloaded document must give the same bytes, which also covers the parts not set
  // here.
  EXPECT_EQ(Saved(reloaded), saved);
}
