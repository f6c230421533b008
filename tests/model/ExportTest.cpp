/*
 * Exports whole tax documents as ASCII text and checks the result. Filled builds the common
 * document, Exported turns it into a string, and the fixture sets today's date, since the title
 * carries it. The first test compares the complete text, which fixes the order of the sections and
 * what an unfilled one prints. The second starts from the same document, switches on lines that
 * are absent there and looks for them as fragments.
 */
#include "DocumentText.h"

#include "platform/core/Clock.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// A string stream does no newline conversion, so the carriage returns that the report writes reach
// the comparison unchanged. The document is const: exporting it must not alter it.
std::string Exported(const TTaxDocument& doc) {
  std::ostringstream out;
  doc.Report(out);
  return out.str();
}

// Both tests start from this document, so a change here also changes the long expected text of the
// first one. Only personal details, a marriage date and other information are filled; the
// remaining sections show what default values print.
TTaxDocument Filled() {
  TTaxDocument doc;
  TPersonalDetails& p = doc.PersonalDetails;
  p.Title = "Mrs";
  p.Surname = "Smith";
  p.FirstNames = "Ann Beth";
  // Dates are kept as day/month/year text, and this one prints exactly as given.
  p.DateOfBirth = "05/04/1960";
  p.NINumber = "AB123456C";
  // The first line prints beside the label and the second below it, indented to the same column.
  // The tax office address further down works alike.
  p.Address = {"1 High Street", "Leeds"};
  p.Postcode = "LS1 1AA";
  p.Telephone = "0113 4960000";
  // Gender is held in two separate flags, so both are assigned; the export prints the single word
  // Female.
  p.Male = 0;
  p.Female = 1;
  p.TaxReference = "123/A456";
  p.DateOfIssue = "06/04/2001";
  p.TaxOfficeAddress = {"Tax Office", "Leeds"};
  // The marriage date does not touch the marital status: the export shows this date in the married
  // couple's block while both status lines still read Single.
  doc.Allowances.Married.MarriageDate = "14/08/2000";
  // The other information has no block, however much it holds.
  doc.OtherInformation.OtherMatters.AdditionalInfo = {"A note for the tax office"};
  // None of these other values is in the expected text, so comparing the complete export would
  // also catch a block that began to print them.
  doc.OtherInformation.Refund.BankName = "Northern Bank";
  doc.OtherInformation.StudentLoanLiable = 1;
  return doc;
}

class Export : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
  // Given as year, month, day, and shown in the title as 31/05/2001. As a fixture member it lasts
  // for the whole test body, so each export made there carries the same date; with the real date
  // the title would change daily.
  TFixedToday Today{{2001, 5, 31}};
};

}  // namespace

// Sections print their headings even when there is nothing to tell. With no job named, the
// employment heading is followed directly by the share schemes, yet the ministers' part prints in
// full with zeros. The non-residence section has only blank lines under its heading.
TEST_F(Export, TitleAndTheBlockOfEverySection) {
  // Unlike an unnamed job or an unregistered car, the blank asset under capital gains is not left
  // out: its empty description, zero amounts and one empty row of allowable expenses are all
  // expected. Labels with no value end in a space after the colon, and some amounts are followed
  // by spaces, so an editor that trims trailing blanks would break the comparison.
  EXPECT_EQ(Exported(Filled()),
            CrLf({"Fiscora 2001 - ASCII Export File - Dated 31/05/2001",
                  "-------------------------------------------------",
                  "",
                  "PERSONAL DETAILS",
                  "================",
                  "Title             : Mrs",
                  "Surname           : Smith",
                  "First names       : Ann Beth",
                  "Date of birth     : 05/04/1960",
                  "N.I. Number       : AB123456C",
                  "Address           : 1 High Street",
                  "                    Leeds",
                  "PostCodee         : LS1 1AA",
                  "Telephone         : 0113 4960000",
                  "",
                  "Agent's telephone : ",
                  "Gender            : Female",
                  "",
                  "Marital status",
                  "--------------",
                  " as at 06/04/1999 : Single",
                  " as at 05/04/2000 : Single",
                  "",
                  "Tax office",
                  "----------",
                  "Tax reference      : 123/A456",
                  "Date of issue      : 06/04/2001",
                  "Official use       : ",
                  "Tax office address : Tax Office",
                  "                     Leeds",
                  "Tax office phone   : ",
                  "",
                  "NON_RESIDENCE DETAILS",
                  "=====================",
                  "",
                  "",
                  "INCOME DETAILS",
                  "==============",
                  "",
                  "EMPLOYMENT DETAILS",
                  "------------------",
                  "",
                  "SHARE SCHEMES DETAILS",
                  "------------------",
                  "",
                  "MINISTER OF RELIGION DETAILS",
                  "============================",
                  "",
                  "INCOME",
                  "======",
                  "",
                  "Nature of appointment: ",
                  "Name of church       : ",
                  "Not paid at rate of \2438,500+ per year",
                  "                                                            Amount          UK Tax",
                  "                                                          received            paid",
                  "Salary or stipend                                  0.00                 0.00",
                  "Fees                                               0.00        ",
                  "Offerings                                          0.00        ",
                  "Gifts and grants                                   0.00                 0.00",
                  "Expenses paid for you                              0.00        ",
                  "Excluded items                                     0.00        ",
                  "Accommodation, vouchers, cards                     0.00        ",
                  "Round sum expenses and rent allowances             0.00                 0.00",
                  "Mileage allowance                                  0.00        ",
                  "Other income from this post                        0.00                 0.00",
                  "Student loan deductions                            0.00        ",
                  "Chaplaincy income                                  0.00                 0.00",
                  "Other income as a minister                         0.00                 0.00",
                  "Clergy pension                                     0.00                 0.00",
                  "Foreign earnings taxable amount                    0.00        ",
                  "Foreign tax for which tax credit relief not claimed 0.00        ",
                  "",
                  "",
                  "BENEFITS",
                  "========",
                  "",
                  "Car benefit                         : 0.00",
                  "Car fuel benefit                    : 0.00",
                  "Vicarage or manse services benefits : 0.00",
                  "Interest-free and low-interest loans: 0.00",
                  "Other benefits                      : 0.00",
                  "EXPENSES",
                  "========",
                  "",
                  "                                                        Tax relief          Amount",
                  "                                                           claimed        received",
                  "                                                        ----------        --------",
                  "Rent                                               0.00                 0.00",
                  "Maintenance etc of vicarage/manse                  0.00                 0.00",
                  "Travelling and capital allowances                  0.00                 0.00",
                  "Books                                              0.00                 0.00",
                  "Stationery, postage and telephone                  0.00                 0.00",
                  "Robes and expenses of divine service               0.00                 0.00",
                  "Secretarial                                        0.00                 0.00",
                  "Other expenses                                     0.00                 0.00",
                  "Service benefit cap                                                       0.00",
                  "LUMP SUMS",
                  "---------",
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
                  "Terms of employment               : 0.00",
                  "Non-approved retirement scheme    : 0.00",
                  "Other payments (inc. redundancy)  : 0.00",
                  "",
                  "Tax deducted                      : 0.00",
                  "",
                  "Portion of \24330,000 exemption      : 0.00",
                  "ALLOWANCES DETAILS",
                  "==================",
                  "",
                  "MARRIED COUPLE'S ALLOWANCE",
                  "---------------------------",
                  "Date of marriage     : 14/08/2000",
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
                  "",
                  "CAPITAL GAINS DETAILS",
                  "=====================",
                  "",
                  "Additional liability in respect of offshore trusts : 0.00",
                  "",
                  "Asset details",
                  "-------------",
                  "Description        : ",
                  "Quoted shares/securities",
                  "Date of acquisition : ",
                  "Initial value       : 0.00",
                  "Date of disposal    : ",
                  "Disposal proceeds   : 0.00",
                  "Gain/loss           : 0.00",
                  "",
                  "Allowable expenses",
                  "------------------",
                  "Date incurred  Amount      ",
                  "-------------  ------      ",
                  "                       0.00",
                  "",
                  "",
                  "CAPITAL LOSSES DETAILS",
                  "----------------------",
                  "",
                  "",
                  "",
                  "Earlier year's losses",
                  "----------------------",
                  "Unused losses of 1996-1997    : 0.00",
                  "Unused losses of earlier years: 0.00",
                  "",
                  "This year's losses",
                  "-------------------",
                  "Used against earlier year's gains: 0.00",
                  "Used against income 1997-1998    : 0.00",
                  "Used against income 1997-1998    : 0.00",
                  "",
                  "",
                  "ATTRIBUTED GAINS DETAILS",
                  "------------------------",
                  "",
                  "Attributed gains from UK resident trusts    : 0.00",
                  "Attributed gains from non-UK resident trusts: 0.00",
                  ""}));
}

// Covers lines that print only for certain values, and codes outside the range that has a wording.
// The expected fragments are runs of neighbouring lines, so a line that should be absent shows as
// a break between two others.
TEST_F(Export, OptionalLines) {
  // A separate copy, so the changes below do not reach the other test.
  TTaxDocument doc = Filled();
  TPersonalDetails& p = doc.PersonalDetails;
  // 1 prints as Married, where the default in the first test prints as Single.
  p.MaritalStatusStart = 1;
  p.MaritalStatusEnd = 7;  // never produced by the program; prints no name
  // Adds a line directly below the two status lines; the first test, which sets no such date,
  // expects none.
  p.SpouseDateOfBirth = "01/01/1958";
  // Adds a blank line and one sentence at the end of the marital status part. Left at its default,
  // it prints neither.
  p.DetailsIncorrect = 1;
  // A reference into the document through p, so the settings below are in doc when it is exported.
  TNonResidence& n = p.NonResidence;
  // In the first test this section has nothing below its heading. Here the claim line appears, and
  // after it lines that no assignment below sets, such as the one for 1997-1998.
  n.ClaimingNotOrdinarilyResident = 1;
  // The question is printed even without an answer. With 3 the next question follows it at once,
  // whereas 2 for the field below puts "Not applicable" under its question.
  n.IntendToStay = 3;  // an answer line only for 0, 1 and 2
  n.IntendToLiveOutside = 2;
  // The heading and its underline come with the text: the first test, with nothing to say here,
  // expects neither in this section.
  n.AdditionalInformation = {"More to say"};
  // Taken after the last assignment, since the text is a snapshot that later changes to doc would
  // not reach.
  const std::string text = Exported(doc);
  // Each expected line includes its line end, so the one for 05/04/2000 must stop right after the
  // colon and space. Any name printed for status 7 would break the match, and so would a line put
  // between the status lines and the spouse's date.
  EXPECT_NE(text.find(CrLf({" as at 06/04/1999 : Married", " as at 05/04/2000 : ",
                            " spouse's date of birth  : 01/01/1958", "",
                            "Some details on the tax return are incorrect."})),
            std::string::npos);
  // The order counts here: "Intended to stay" must be followed directly by "Intend to live
  // outside", which proves that 3 prints no answer. The blank line after "Not applicable" parts
  // the answers from the additional information, and the last one closes the block.
  EXPECT_NE(text.find(CrLf({"Claiming to be not ordinarily resident for 1998-1999",
                            "Ordinarily resident for 1997-1998",
                            "Intended to stay for at least three years:",
                            "Intend to live outside the UK permanently:", "Not applicable", "",
                            "Additional information", "----------------------", "More to say",
                            ""})),
            std::string::npos);
}
