/*
 * Loads the employment section from a version 6 fixture or from bytes built in the test, then
 * checks fields, saves and loads again. LoadRecord is true only when the record took every line
 * given, so a layout that reads one line too many or too few fails even if the fields look right.
 * SavedRecord writes the newest layout, which LoadRecord reads by default. The last test takes the
 * same section through a whole document.
 */
#include "DocumentText.h"

#include "model/Employment.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

namespace {

class Employment : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

TEST_F(Employment, AVersion6SectionIsReadInItsLayout) {
  TEmployment e;
  // The version must be given. The default layout is 7, which expects lines this fixture does not
  // have, such as the student loan deductions.
  ASSERT_TRUE(LoadRecord(e, Fixture("employment-version-6.tax"), 6.0));
  ASSERT_EQ(e.JobList.Count(), 2);
  EXPECT_EQ(e.JobList.LoadedCount, 2);
  // Reading two jobs leaves the first one current, not the last one read.
  EXPECT_EQ(e.JobList.CurrentIndex, 0);

  const TJob& job = e.JobList[0];
  EXPECT_EQ(job.ItemNumber, 7);
  EXPECT_EQ(job.EmployerName, "Acme Widgets Ltd");
  EXPECT_EQ(job.Address, (TStringList{"1 Mill Lane", "Leeds"}));
  EXPECT_EQ(job.DateStarted, "06/05/2000");  // two-digit years below 20 are this century
  EXPECT_EQ(job.DateFinished, "31/03/2001");
  EXPECT_EQ(job.Director, 1);
  EXPECT_EQ(job.TaxablePay, 25000);
  EXPECT_EQ(job.TaxDeducted, 5200);
  EXPECT_EQ(job.Postcode, "LS1 4AB");
  EXPECT_EQ(job.StudentLoanDeductions, 0);  // a version-7 line

  const TExpenses& x = job.Expenses;
  // Reserved amounts are checked too: they hold a place in the layout, and a line missed here
  // would shift the fields after it.
  EXPECT_EQ(x.ReservedAmount4, 4);
  EXPECT_EQ(x.HomeToWorkIncluded, 1);
  EXPECT_EQ(x.ReservedAmount6, 6);
  EXPECT_EQ(x.SubExpenses[0].ItemDate, "01/02/2001");
  EXPECT_EQ(x.SubExpenses[0].Amount, 12.5);
  EXPECT_EQ(x.OwnCarClaimed, 201);
  EXPECT_EQ(x.ExpenseAllowances, 214);

  const TCompanyCar& car = job.FringeBenefits.CompanyCars[0];
  EXPECT_EQ(car.Registration, "AB51 CDE");
  // Stored with year 00, which is below the car pivot of 1 and so becomes 2000.
  EXPECT_EQ(car.DateFirstAvailable, "06/04/2000");
  EXPECT_EQ(car.DateLastAvailable, "05/04/1901");  // car dates expand with pivot 1
  EXPECT_EQ(car.Capacity1401To2000, 1);
  EXPECT_EQ(car.FuelBenefitEntered, 302);
  EXPECT_EQ(job.FringeBenefits.CarFuelBenefit, 450);
  EXPECT_EQ(job.LumpSums.ExemptionPortion, 509);
  EXPECT_EQ(job.WorkAbroad.FETaxNotClaimed, 603);
  EXPECT_EQ(job.WorkAbroad.Periods[0].DateFrom, "1/2/99");  // periods are never normalised

  EXPECT_EQ(e.JobList[1].EmployerName, "");
  // A job without a start date holds the blank form with slashes, not an empty string.
  EXPECT_EQ(e.JobList[1].DateStarted, "  /  /    ");

  const TShareSchemes& s = e.ShareSchemes;
  EXPECT_EQ(s.ApprovedEvents[0].DateGranted, "01/12/1995");  // 95 is past the pivot
  EXPECT_EQ(s.ApprovedEvents[0].TaxableAmountCancel, 0);
  EXPECT_EQ(s.ApprovedEvents[0].EnteredElsewhere, 250);
  EXPECT_EQ(s.ApprovedEvents[0].AmountPaidForOption, 0);
  // The amounts differ from field to field, 21 received, 10 paid and 20 entered elsewhere, so a
  // value read into the wrong field shows.
  EXPECT_EQ(s.DiscretionaryEvents[0].AmountReceived, 21);
  EXPECT_EQ(s.DiscretionaryEvents[0].TaxableAmountCancel, 0);
  EXPECT_EQ(s.DiscretionaryEvents[0].AmountPaidForOption, 10);
  EXPECT_EQ(s.DiscretionaryEvents[0].EnteredElsewhere, 20);
  EXPECT_EQ(s.UnapprovedEvents[0].AmountReceived, 36);
  EXPECT_EQ(s.UnapprovedEvents[0].IncomeTaxAlreadyPaid, 0);
  EXPECT_EQ(s.AcquiredEvents[0].Details, (TStringList{"Given at the AGM"}));
  // The list holds one blank entry, so a count of 1 does not mean that there was an event.
  EXPECT_EQ(s.EMIEvents.Count(), 1);
  EXPECT_EQ(s.EMIEvents[0].Event, "");
  EXPECT_EQ(s.AllEmployeeEvents.Count(), 1);
  EXPECT_EQ(s.AdditionalInformation, (TStringList{"Approved scheme shares"}));

  // No ministers' record before version 7.
  EXPECT_EQ(e.MinistersOfReligion.Income.Tag, "[MORIncome]");
  EXPECT_EQ(e.MinistersOfReligion.LumpSums.Tag, "[MORLumpSums]");
}

TEST_F(Employment, AVersion6SectionIsSavedInTheNewestLayoutAndRoundTrips) {
  TEmployment e;
  ASSERT_TRUE(LoadRecord(e, Fixture("employment-version-6.tax"), 6.0));
  // Version 6 has no such line, so finding 321 after the reload shows that the newest layout both
  // writes and reads it.
  e.JobList[0].StudentLoanDeductions = 321;
  const std::string saved = SavedRecord(e);

  TEmployment reloaded;
  ASSERT_TRUE(LoadRecord(reloaded, saved));
  EXPECT_EQ(reloaded.JobList[0].StudentLoanDeductions, 321);
  EXPECT_EQ(reloaded.JobList[1].WorkAbroad.Tag, "[Work Abroad]");
  EXPECT_EQ(reloaded.ShareSchemes.UnapprovedEvents[0].AmountReceived, 36);
  EXPECT_EQ(reloaded.ShareSchemes.AdditionalInformation,
            (TStringList{"Approved scheme shares"}));
  // Saving what was just loaded must give the same bytes, so nothing is lost or altered by a
  // second pass.
  EXPECT_EQ(SavedRecord(reloaded), saved);
}

TEST_F(Employment, MobilePhonesAndMileageAllowanceAreDroppedOnLoad) {
  TOtherFringeBenefits b;
  // Both dropped amounts are still read: 120.00 uses up the fifth place and 6.00 then reaches
  // PrivateMedical. Passing over the line unread would move each later amount up by one.
  ASSERT_TRUE(LoadRecord(b, CrLf({"[Other Fringe Benefit]", "1.00", "2.00", "3.00", "4.00",
                                  "120.00", "6.00", "7.00", "8.00", "300.00",
                                  "anything at all"})));
  EXPECT_EQ(b.AssetsTransferred, 1);
  EXPECT_EQ(b.BeneficialLoans, 4);
  EXPECT_EQ(b.MobileTelephones, 0);
  EXPECT_EQ(b.PrivateMedical, 6);
  EXPECT_EQ(b.OtherBenefits, 8);
  EXPECT_EQ(b.MileageAllowance, 0);
  // On saving, 0.00 keeps the places of the two dropped amounts, and the text in the last line
  // comes back empty.
  EXPECT_EQ(SavedRecord(b), CrLf({"[Other Fringe Benefit]", "1.00", "2.00", "3.00", "4.00",
                                  "0.00", "6.00", "7.00", "8.00", "0.00", ""}));
}

// A two-digit year below the pivot becomes 20xx, any other 19xx. So 19 gives 2019 in a job but
// 1919 in a car, and 20 gives 1920 in both. Four-digit years are kept, and dots become slashes.
TEST_F(Employment, DatesExpandWithThePivotOfTheirRecord) {
  struct Case {
    const char* Stored;
    const char* Job;  // and sub-expense and share-scheme dates: pivot 20
    const char* Car;  // pivot 1
  };
  const Case cases[] = {
      {"05/04/01", "05/04/2001", "05/04/1901"},
      {"05/04/00", "05/04/2000", "05/04/2000"},
      {"05/04/19", "05/04/2019", "05/04/1919"},
      {"05/04/20", "05/04/1920", "05/04/1920"},
      {"05.04.2001", "05/04/2001", "05/04/2001"},
      {"", "  /  /    ", "  /  /    "},
  };
  for (const auto& c : cases) {
    // Read again for each row, because the replacements below remove the dates they search for.
    std::string bytes = Fixture("employment-version-6.tax");
    bytes.replace(bytes.find("06/05/00"), 8, c.Stored);
    // No stored value in the table contains 06/04/00, so this search still meets the car's date
    // after the first replacement. The new text may be shorter or longer than the eight characters
    // it replaces.
    bytes.replace(bytes.find("06/04/00"), 8, c.Stored);
    TEmployment e;
    ASSERT_TRUE(LoadRecord(e, bytes, 6.0)) << c.Stored;
    EXPECT_EQ(e.JobList[0].DateStarted, c.Job) << c.Stored;
    EXPECT_EQ(e.JobList[0].FringeBenefits.CompanyCars[0].DateFirstAvailable, c.Car) << c.Stored;
  }
}

TEST_F(Employment, AJobCutShortFailsNamingTheLineAndKeepsAUsableList) {
  const std::string full = Fixture("employment-version-6.tax");
  // Keeps everything before the first lump sum block, then adds its tag and an amount that is not
  // a number.
  const std::string cut = full.substr(0, full.find("[Lump Sum]")) + "[Lump Sum]\r\n12x\r\n";
  TEmployment e;
  try {
    LoadRecord(e, cut, 6.0);
    // Reached only when the load did not throw.
    FAIL();
  } catch (const TInOutError& ex) {
    // Counted in the fixture, so adding or removing a line above its first lump sum block changes
    // this number.
    EXPECT_EQ(ex.LineNo, 91);  // the first amount after the tag
  }
  // The job that failed stays in the list with what was read before the error, its employer's name
  // included.
  ASSERT_EQ(e.JobList.Count(), 1);
  EXPECT_EQ(e.JobList.Current().EmployerName, "Acme Widgets Ltd");
}

TEST_F(Employment, HasEmploymentOnceAJobNamesItsEmployer) {
  TEmployment e;
  EXPECT_FALSE(e.HasEmployment());
  e.JobList.Current().TaxablePay = 1000;  // figures without a name do not count
  e.JobList.Add();
  EXPECT_FALSE(e.HasEmployment());
  // One named job is enough, though the other still has no name.
  e.JobList.Current().EmployerName = "Acme";
  EXPECT_TRUE(e.HasEmployment());
}

TEST_F(Employment, EveryLoadedDocumentCarriesTheSection) {
  TTaxDocument doc;
  doc.Income.Employment.JobList.Current().EmployerName = "Acme";
  doc.Income.Employment.JobList.Add().EmployerName = "Bolt";
  doc.Income.Employment.MinistersOfReligion.Income.NameOfChurch = "St Mary's";
  const std::string saved = Saved(doc);

  TTaxDocument reloaded;
  // An empty refusal text means that the document was read.
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  const TEmployment& e = reloaded.Income.Employment;
  ASSERT_EQ(e.JobList.Count(), 2);
  EXPECT_EQ(e.JobList[1].EmployerName, "Bolt");
  EXPECT_EQ(e.MinistersOfReligion.Income.NameOfChurch, "St Mary's");
  EXPECT_EQ(Saved(reloaded), saved);
}
