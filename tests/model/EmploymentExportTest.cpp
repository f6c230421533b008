/*
 * Fills employment records in memory and compares their ASCII export with the lines expected.
 * ReportText lets a record write its block into a string, and CrLf builds the expected text with
 * the same line ends. One filled job is compared whole; the list of jobs, a lone car and the
 * ministers' blocks are checked by prefix, tail or fragment. Entries left incomplete on purpose
 * show a rule of the export: a job needs an employer's name, a car a registration and a period
 * abroad a start date to be printed.
 */
#include "DocumentText.h"

#include "model/Employment.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class EmploymentExport : public ::testing::Test {
protected:
  // gtest builds a new fixture for each test, so this scope opens before the test body and closes
  // after it, even when an ASSERT returns early.
  TFormatSettingsScope Restore;
};

// Returned by value, so each caller gets a job of its own. Amounts left unset print as 0.00 and
// take part in the comparison too. No figure here may contain 9999: another test searches the
// whole text for it to detect a job that has to be skipped.
TJob FilledJob() {
  TJob job;
  job.EmployerName = "Acme Widgets Ltd";
  job.Address = {"1 Mill Lane", "Leeds"};
  job.Postcode = "LS1 4AB";
  job.PAYEReference = "123/AB456";
  job.DateStarted = "06/05/2000";
  // A blank date is spaces around two slashes. The export prints it as it stands, so the expected
  // line keeps the spaces at its end.
  job.DateFinished = "  /  /    ";
  job.CloseCompany = 1;
  job.Tips = 101;
  job.TaxablePay = 25000;
  // Money prints with two decimals and no thousands separator: 105.5 becomes 105.50, and 25000
  // becomes 25000.00.
  job.OtherPayments = 105.5;
  job.TaxDeducted = 5200;
  job.StudentLoanDeductions = 320;
  job.AdditionalInformation = {"Left in March"};

  // References, here and for the benefits, so that the assignments reach the job itself; filling
  // copies would leave its own figures unset.
  TExpenses& x = job.Expenses;
  x.OwnCarClaimed = 450.25;
  x.OwnCarReceived = 300;
  x.ProfessionalFeesClaimed = 95;
  // Of the two money columns this one fills just the claimed side, with 60.00, and the allowances
  // below just the received side, with 1234.50. The spaces after both amounts belong to the
  // expected lines.
  x.FixedDeductions = 60;
  x.ExpenseAllowances = 1234.5;
  x.HomeToWorkIncluded = 1;

  TFringeBenefits& b = job.FringeBenefits;
  b.OtherBenefits.LivingAccommodation = 2400;
  b.OtherBenefits.PrivateMedical = 350;
  b.CarBenefit = 3100;
  b.CarFuelBenefit = 450;
  // No Add is needed first, since the list already has an entry to fill. The reference is last
  // used before the Add below, so it does not matter whether growing the list moves its entries.
  TCompanyCar& car = b.CompanyCars.Current();
  car.Registration = "AB51 CDE";
  car.ListPrice = 18000;
  car.PrivateUsePayment = 500;
  car.BusinessMileage = 12000;
  car.DateFirstAvailable = "06/04/2000";
  car.DateLastAvailable = "  /  /    ";
  car.DaysUnavailable = 30;
  car.FourOrMoreYearsOld = 1;
  // Opens the fuel and cylinder lines. With Diesel and the 1401 to 2000 band set they name diesel
  // and "1401cc to 2000cc"; without this flag neither line is printed.
  car.FuelForPrivateUse = 1;
  car.Diesel = 1;
  car.Capacity1401To2000 = 1;
  // These two print inside the car's own block, while CarBenefit and CarFuelBenefit above print
  // once after the cars.
  car.CarBenefitEntered = 3100;
  car.FuelBenefitEntered = 450;
  b.CompanyCars.Add().ListPrice = 9000;  // no registration: not exported

  job.LumpSums.TermsOfEmployment = 12000;
  job.LumpSums.OtherLumpSumPayments = 30000;
  job.LumpSums.TaxDeducted = 400;
  // Ends the lump sums block, after the tax deducted. The same 30000.00 also stands higher up as
  // the other payments received.
  job.LumpSums.ExemptionPortion = 30000;

  // Both calls reach the same entry, as no Add comes between them, and the two dates print as one
  // row.
  job.WorkAbroad.Periods.Current().DateFrom = "01/06/2000";
  job.WorkAbroad.Periods.Current().DateTo = "30/09/2000";
  job.WorkAbroad.Periods.Add().DateTo = "31/12/2000";  // no start: not exported
  return job;
}

}  // namespace

TEST_F(EmploymentExport, AJobWithExpensesBenefitsACarAndLumpSums) {
  // The whole text is compared, so the order of the blocks, blank lines and trailing spaces all
  // count. In the exemption line the octal escape ends after three digits: \24330,000 is the
  // single byte A3, the pound sign in Latin-1, followed by 30,000. A hexadecimal escape would take
  // the next digits as part of itself.
  EXPECT_EQ(ReportText(FilledJob()),
            CrLf({
                  "JOB DETAILS",
                  "-----------",
                  "Employer       : Acme Widgets Ltd",
                  "Address        : 1 Mill Lane",
                  "               Leeds",
                  "Postcode       : LS1 4AB",
                  "PAYE Ref       : 123/AB456",
                  "Date started   : 06/05/2000",
                  "Date finished  :   /  /    ",
                  "",
                  "This is a close company",
                  "",
                  "Tips            : 101.00",
                  "Share schemes   : 0.00",
                  "Gross income    : 25000.00",
                  "Payroll giving  : 0.00",
                  "Pension conts.  : 0.00",
                  "Other payments  : 105.50",
                  "Tax deducted    : 5200.00",
                  "Student Loan Deductions : 320.00",
                  "",
                  "EXPENSES DETAILS",
                  "----------------",
                  "",
                  "Use of own car for work                            450.25             300.00",
                  "Other travel expenses                              0.00                 0.00",
                  "Hotel and meal expenses                            0.00                 0.00",
                  "Phone expenses                                     0.00                 0.00",
                  "Other expenses                                     0.00                 0.00",
                  "Professional fees/subs                             95.00                0.00",
                  "Fixed deductions for expenses                      60.00       ",
                  "Expense allowances                                                1234.50     ",
                  " Travel and subsistence expenses include travelling from home to work",
                  "",
                  "FRINGE BENEFITS DETAILS",
                  "-----------------------",
                  "",
                  "Other fringe benefits details",
                  "-----------------------------",
                  "Assets transferred to you/",
                  "  payments made for you              : 0.00",
                  "Vouchers / credit cards              : 0.00",
                  "Living accommodation                 : 2400.00",
                  "Interest free and low interest loans : 0.00",
                  "Mobile telephones                    : 0.00",
                  "Vans                                 : 0.00",
                  "Mileage allowance                    : 0.00",
                  "Private medical or dental insurance  : 350.00",
                  "Other benefits                       : 0.00",
                  "",
                  "CAR DETAILS",
                  "-----------",
                  "Registration        : AB51 CDE",
                  "Car benefit entered : 3100.00",
                  "Fuel benefit entered: 450.00",
                  "List price          : 18000.00",
                  "Private use         : 500.00",
                  "Business mileage    : 12000.00",
                  "First available     : 06/04/2000",
                  "Last available      :   /  /    ",
                  "Days unavailable    : 30",
                  "This is a primary car",
                  "Car is more than four years old",
                  "I received diesel for private use",
                  "Cylinder capacity - 1401cc to 2000cc",
                  "",
                  "Car benefit     : 3100.00",
                  "Car fuel benefit: 450.00",
                  "LUMP SUMS DETAILS",
                  "-----------------",
                  "",
                  "Deductions",
                  "----------",
                  "Disability payments               : 0.00",
                  "Full foreign service exemption    : 0.00",
                  "Partial foreign service exemption : 0.00",
                  "Retirement / death lump sums      : 0.00",
                  "",
                  "Full amounts received",
                  "---------------------",
                  "Terms of employment               : 12000.00",
                  "Non-approved retirement scheme    : 0.00",
                  "Other payments (inc. redundancy)  : 30000.00",
                  "",
                  "Tax deducted                      : 400.00",
                  "",
                  "Portion of \24330,000 exemption      : 30000.00",
                  "WORK ABROAD DETAILS",
                  "-------------------",
                  "Occupation   : ",
                  "Foreign earnings deduction          : 0.00",
                  "Foreign earnings not taxable in UK  : 0.00",
                  "Foreign tax (tax credit not claimed): 0.00",
                  "",
                  "From        To",
                  "----------  ----------",
                  "01/06/2000  30/09/2000",
                  "",
                  "Additional information",
                  "----------------------",
                  "Left in March",
                  ""
            }));
}

// Three jobs go in and the middle one has no name, which shows that the export passes over it and
// carries on with the next instead of stopping there.
TEST_F(EmploymentExport, OnlyJobsThatNameTheirEmployerAreExported) {
  TEmployment e;
  e.JobList.Current() = FilledJob();
  // 9999 occurs in no other job, so finding it in a text tells that this job was written.
  e.JobList.Add().TaxablePay = 9999;  // no employer's name
  e.JobList.Add().EmployerName = "Bolt Ltd";
  const std::string text = ReportText(e);
  EXPECT_TRUE(text.starts_with(CrLf({"EMPLOYMENT DETAILS", "------------------", "", "JOB DETAILS",
                                     "-----------", "Employer       : Acme Widgets Ltd"})));
  // The search restarts one character past the first heading and so finds the second. Without any
  // heading, npos + 1 wraps to 0 and the result is still npos.
  const auto second = text.find("JOB DETAILS", text.find("JOB DETAILS") + 1);
  // Has to stop the test on failure: substr with npos as its start would throw.
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(text.substr(second).starts_with(
      CrLf({"JOB DETAILS", "-----------", "Employer       : Bolt Ltd"})));
  // Two headings for three jobs: the unnamed one leaves no empty block behind.
  EXPECT_EQ(text.find("JOB DETAILS", second + 1), std::string::npos);
  EXPECT_EQ(text.find("9999"), std::string::npos);
  // Offsets stand for order here: jobs first, then share schemes, then ministers of religion.
  EXPECT_LT(text.find("Employer       : Bolt Ltd"), text.find("SHARE SCHEMES DETAILS"));
  EXPECT_LT(text.find("SHARE SCHEMES DETAILS"), text.find("MINISTER OF RELIGION DETAILS"));

  // Saving follows another rule than exporting: the unnamed job is kept, so the count line after
  // the section's tag is 3 and its 9999.00 is in the bytes.
  std::string saved = SavedRecord(e);
  EXPECT_TRUE(saved.starts_with(CrLf({"[Employment]", "3", "[Job]"})));
  EXPECT_NE(saved.find("9999.00"), std::string::npos);
}

TEST_F(EmploymentExport, ACarSaysItsFuelAndTheLastCylinderBandSet) {
  struct Case {
    const char* Name;
    // A plain function pointer, which the lambdas in the table convert to only as long as they
    // capture nothing.
    void (*Fill)(TCompanyCar&);
    std::string Tail;  // what follows the days unavailable
  };
  const Case cases[] = {
      {"no fuel for private use",
       [](TCompanyCar& c) {
         // Petrol and a cylinder band are both set, yet neither is printed, because
         // FuelForPrivateUse is not.
         c.Petrol = 1;
         c.CapacityOver2000 = 1;
       },
       CrLf({"This is a primary car", ""})},
      {"petrol, two bands set",
       [](TCompanyCar& c) {
         c.FuelForPrivateUse = c.Petrol = 1;
         // Two bands at once give one line, not two: "Over 2000cc" is printed and the 1400 band is
         // dropped.
         c.Capacity1400OrLess = c.CapacityOver2000 = 1;
       },
       CrLf({"This is a primary car", "I received petrol for private use",
             "Cylinder capacity - Over 2000cc", ""})},
      {"other fuel, no cylinders",
       [](TCompanyCar& c) { c.FuelForPrivateUse = c.OtherFuel = c.NoCylinderCapacity = 1; },
       CrLf({"This is a primary car", "Cylinder capacity - None", ""})},
      {"fuel, no band", [](TCompanyCar& c) { c.FuelForPrivateUse = 1; },
       CrLf({"This is a primary car", "Cylinder capacity - ", ""})},
      {"secondary, changed, old",
       [](TCompanyCar& c) { c.SecondaryCar = c.ChangedCar = c.FourOrMoreYearsOld = 1; },
       CrLf({"This is a secondary car", "I changed car during the year",
             "Car is more than four years old", ""})},
  };
  for (const auto& c : cases) {
    // A new car for each row, so that flags set by one Fill do not carry over to the next.
    TCompanyCar car;
    car.Registration = "X1";
    c.Fill(car);
    const std::string text = ReportText(car);
    // The last line that does not depend on the row's flags. It serves as the mark from which the
    // tail is measured; no row sets the days, so they print as 0.
    const std::string days = CrLf({"Days unavailable    : 0"});
    // Without the mark, npos plus its length would wrap to a small offset and the wrong piece
    // would be compared.
    ASSERT_NE(text.find(days), std::string::npos) << c.Name;
    // The piece runs to the end of the text, so an extra line fails as well as a missing one. Each
    // tail ends with the blank line that closes a car's block.
    EXPECT_EQ(text.substr(text.find(days) + days.size()), c.Tail) << c.Name;
  }
}

TEST_F(EmploymentExport, MinistersBlocksShowTheirFiguresAndCars) {
  TMinistersOfReligion m;
  // Chooses between two wordings: "Paid at rate of" when set, "Not paid at rate of" when not.
  m.Income.PaidAt8500OrMore = 1;
  m.Income.SalaryOrStipend = 15000;
  // A negative amount keeps its sign and its place in the right-hand column, as -20.50.
  m.Income.SalaryOrStipendTax = -20.5;
  m.Income.AdditionalInformation = {"Curate"};
  m.Benefits.CarProvided = 1500;
  m.Benefits.CompanyCars.Current().Registration = "MIN 1";
  m.Benefits.CompanyCars.Add().ListPrice = 1;  // no registration: not exported
  // Has an amount in the right-hand column only, printed as 1234.50.
  m.Expenses.ServiceBenefitCap = 1234.5;
  m.LumpSums.Disability = 10;
  const std::string text = ReportText(m);
  // Each fragment is a run of neighbouring lines, so it also pins what follows what: BENEFITS
  // after the additional information, the first car right after "Other benefits", and LUMP SUMS
  // right after the service benefit cap with no blank line between.
  for (const std::string& lines :
       {CrLf({"Name of church       : ", "Paid at rate of \2438,500+ per year"}),
        CrLf({"Salary or stipend                                  15000.00           -20.50",
              "Fees                                               0.00        "}),
        CrLf({"Foreign tax for which tax credit relief not claimed 0.00        ", "",
              "Additional information", "----------------------", "Curate", "", "BENEFITS"}),
        CrLf({"Car benefit                         : 1500.00"}),
        CrLf({"Other benefits                      : 0.00", "CAR DETAILS", "-----------",
              "Registration        : MIN 1"}),
        CrLf({"Service benefit cap                                                    1234.50",
              "LUMP SUMS", "---------", "", "Deductions", "----------",
              "Disability payments               : 10.00"})})
    EXPECT_NE(text.find(lines), std::string::npos) << lines;
  // The loop has already looked for the first car block; this makes sure the car without a
  // registration has not added a second.
  EXPECT_EQ(text.find("CAR DETAILS", text.find("CAR DETAILS") + 1), std::string::npos);
}
