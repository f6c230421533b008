/*
 * Checks the plain-text report of a foreign income section, as ReportText returns it. The first
 * test compares the whole report of a new section, the second does the same for a single property,
 * and the third fills one item in several lists and searches the text for the rows and blocks that
 * come from them. Each test writes fields directly, turns the record into one string and compares
 * it with lines put together by CrLf, so spacing, line order and blank lines count as much as the
 * values.
 */
#include "DocumentText.h"

#include "model/Foreign.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// gtest builds a fresh fixture object for each TEST_F, so nothing held here carries over from one
// test to the next.
class ForeignExport : public ::testing::Test {
protected:
  // Built before the test body and destroyed after it, so the scope covers every amount the body
  // formats.
  TFormatSettingsScope Restore;
};

}  // namespace

// One row per table for its blank item, "Yes" for claiming relief.
TEST_F(ForeignExport, ANewSection) {
  // Nothing is added to the lists, yet each table below has a row: the lists of a new section
  // already hold one blank item. To fill in the first entry a test therefore takes Current();
  // Add() would leave the blank row standing above it.
  TForeign f;
  // The whole text is compared below, so a line for this flag anywhere in the report would fail
  // the test.
  f.OtherIncome.OmittedIncome = 1;  // never exported
  // Both additional information texts are empty here, so their headings are missing, but the blank
  // line that closes each block stays. That gives the two empty lines before OTHER INCOME FROM
  // ABROAD and the two at the very end. The remittance dividends table has no Unremittable column,
  // so its row starts with the claim. The property block shows the default claim as a line of its
  // own instead of a "Yes". Several column headings end in a space, which the comparison needs.
  EXPECT_EQ(ReportText(f),
            CrLf({
                  "FOREIGN INCOME DETAILS",
                  "----------------------",
                  "",
                  "FOREIGN SAVINGS DETAILS",
                  "-----------------------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "FOREIGN REMITTANCE DIVIDENDS DETAILS",
                  "------------------------------------",
                  "",
                  "Country         Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                relief      before tax                          amount     ",
                  "--------------- --------    ----------  ----------- ----------- ---------- ",
                  "                Yes                0.00        0.00        0.00        0.00",
                  "",
                  "FOREIGN PROPERTY DETAILS",
                  "------------------------",
                  "",
                  "Property         : ",
                  "Country          : ",
                  "Claiming relief",
                  "",
                  "Total rents       : 0.00",
                  "UK tax            : 0.00",
                  "Foreign tax       : 0.00",
                  "Chargeable amount : 0.00",
                  "",
                  "Expenses details",
                  "----------------",
                  "Rent/rates        : 0.00",
                  "Repairs           : 0.00",
                  "Finance charges   : 0.00",
                  "Legal costs       : 0.00",
                  "Services costs    : 0.00",
                  "Other expenses    : 0.00",
                  "",
                  "Tax adjustments",
                  "---------------",
                  "Private use           : 0.00",
                  "Balancing charges     : 0.00",
                  "Relevant deductions   : 0.00",
                  "Capital allowances    : 0.00",
                  "10% wear and tear     : 0.00",
                  "Losses brought forward: 0.00",
                  "",
                  "",
                  "OTHER INCOME FROM ABROAD",
                  "------------------------",
                  "",
                  "PENSIONS",
                  "--------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "SOCIAL SECURITY BENEFITS",
                  "------------------------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "LIFE INSURANCE",
                  "--------------",
                  "",
                  "Policy          Amount of gain Notional tax   Num. years",
                  "------          -------------- -------------- ----------",
                  "                          0.00           0.00          0",
                  "",
                  "Disposals of offshore funds, income from non-resident trusts,",
                  "income received by trusts or companies abroad etc.           : 0.00",
                  "",
                  "ENTERED ELSEWHERE DETAILS",
                  "-------------------------",
                  "",
                  "TAX CREDIT RELIEF FOR OTHER FOREIGN INCOME ALREADY ENTERED ELSEWHERE",
                  "--------------------------------------------------------------------",
                  "",
                  "Country         Unremittable Claiming    Foreign tax Chargeable ",
                  "                             relief                  amount     ",
                  "--------------- ------------ --------    ----------- -----------",
                  "                No           Yes                0.00        0.00",
                  "",
                  "TAX CREDIT RELIEF FOR FOREIGN CAPITAL GAINS",
                  "-------------------------------------------",
                  "",
                  "Amount of gain Period over   Amount of gain Period over                           Amount of",
                  "under foreign  which foreign under UK       which UK gain             Claiming   tax credit",
                  "rules          gain accrued  rules          accrued       Foreign tax relief         relief",
                  "-------------- ------------- -------------- ------------- ----------- --------       ------",
                  "          0.00                         0.00                      0.00 Yes              0.00",
                  "",
                  "FOREIGN DIVIDENDS DETAILS",
                  "-------------------------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "FOREIGN TRUST DIVIDEND INCOME DETAILS",
                  "-------------------------------------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "FOREIGN TRUST OTHER INCOME DETAILS",
                  "----------------------------------",
                  "",
                  "Country         Unremittable Claiming    Amount      UK tax      Foreign tax Chargeable ",
                  "                             relief      before tax                          amount     ",
                  "--------------- ------------ --------    ----------  ----------- ----------- ---------- ",
                  "                No           Yes                0.00        0.00        0.00        0.00",
                  "",
                  "",
            }));
}

// A property can be reported by itself. The text then starts at its name, because the FOREIGN
// PROPERTY DETAILS heading belongs to the section and not to the item.
TEST_F(ForeignExport, APropertyWithAnAddressOfThreeLinesAndAChargeablePremium) {
  TForeignProperty p;
  p.Name = "Villa";
  p.Country = "Portugal";
  // The first address line follows the label and the others are indented by 19 spaces, the width
  // of "Address          : ", so that they line up under it.
  p.Address = {"Rua 1", "Faro", "8000"};
  // Flags print as bare lines and only when set. Of these three, the first and last appear and the
  // claim, which a new property has switched on, leaves no line at all once it is 0.
  p.Unremittable = 1;
  p.ClaimRelief = 0;
  p.ChargeablePremium = 1;
  // The amounts differ from one another, so a value printed beside the wrong label shows. The
  // report prints what is stored and works nothing out: with rents of 6000 and foreign tax of
  // 900.50, the chargeable amount still reads 0.00 because it was never set.
  p.TotalRents = 6000;
  p.ForeignTax = 900.5;
  p.Repairs = 200;
  p.RelevantDeductions = 30;
  // The 10% belongs to the label only. A tenth of the rents would be 600, but the stored 50 is
  // what gets printed.
  p.WearAndTear = 50;
  p.SeveralProperties = 1;   // never exported
  p.CurrentYearLosses = 70;  // never exported
  // The label width changes between blocks: 18 characters before the colon for the income and
  // expenses, 22 for the tax adjustments. A longer label in one block need not move the others.
  EXPECT_EQ(ReportText(p), CrLf({
                               "Property         : Villa",
                               "Country          : Portugal",
                               "Address          : Rua 1",
                               "                   Faro",
                               "                   8000",
                               "Unremittable",
                               "Chrageable premium",
                               "",
                               "Total rents       : 6000.00",
                               "UK tax            : 0.00",
                               "Foreign tax       : 900.50",
                               "Chargeable amount : 0.00",
                               "",
                               "Expenses details",
                               "----------------",
                               "Rent/rates        : 0.00",
                               "Repairs           : 200.00",
                               "Finance charges   : 0.00",
                               "Legal costs       : 0.00",
                               "Services costs    : 0.00",
                               "Other expenses    : 0.00",
                               "",
                               "Tax adjustments",
                               "---------------",
                               "Private use           : 0.00",
                               "Balancing charges     : 0.00",
                               "Relevant deductions   : 30.00",
                               "Capital allowances    : 0.00",
                               "10% wear and tear     : 50.00",
                               "Losses brought forward: 0.00",
                               "",
                           }));
}

// Searches for single rows instead of comparing the full text, which the first test already does
// for a blank section.
TEST_F(ForeignExport, FilledRowsAndTheAdditionalInformation) {
  TForeign f;
  // Current() hands back a reference into the list, so these assignments change the section
  // itself. A plain variable in place of the reference would fill a copy, and the report would
  // still show the blank item.
  TForeignSaving& saving = f.Savings.Current();
  saving.Country = "France";
  saving.Unremittable = 1;
  saving.ClaimRelief = 2;  // only 1 is yes
  saving.AmountBeforeTax = 1000;
  saving.ForeignTax = 150;
  // The odd pence make this amount unlike any other in the section, so the search for 250.75 below
  // can only hit if this field is printed.
  saving.RelevantDeductions = 250.75;  // printed nowhere
  TForeignOtherIncomeLifeIns& policy = f.OtherIncome.LifeInsurance.Current();
  policy.Policy = "Offshore Policy";
  policy.AmountOfGain = 3000;
  policy.NumberOfYears = 3;
  // The UK figures are set first here, but the row shows the foreign gain and period before the UK
  // ones.
  TForeignTaxCreditCG& gain = f.CapitalGainsTaxCredits.Current();
  gain.UKRulesGain = 5000;
  gain.UKRulesPeriod = "2 years";
  gain.ForeignRulesGain = 6000;
  gain.ForeignRulesPeriod = "3 years";
  gain.TaxCreditRelief = 700;
  // Only the name is set, so country, address and claim keep their defaults for the check on the
  // property block.
  f.Properties.Current().Name = "Villa";
  f.PropertyAdditionalInformation = {"Let all year"};
  // A list holding one empty string is not an empty list: the heading is printed, where a new
  // section prints none.
  f.AdditionalInformation = {""};  // one empty line, as an emptied memo may leave it
  const std::string text = ReportText(f);

  // The two literals join into one row. Unremittable 1 gives Yes, the claim value 2 gives No, and
  // the chargeable amount stays 0.00 although 1000 was received. Ending the row with CrLf also
  // proves that no further column follows.
  EXPECT_NE(text.find(CrLf({"France          Yes          No              1000.00        0.00      "
                            "150.00        0.00"})),
            std::string::npos);
  EXPECT_EQ(text.find("250.75"), std::string::npos);
  // "Offshore Policy" fills the 15-character column exactly, with the amounts right-aligned after
  // it. The number of years is a whole number without decimals, and the notional tax was left at
  // zero.
  EXPECT_NE(text.find(CrLf({"Offshore Policy        3000.00           0.00          3"})),
            std::string::npos);
  // Foreign gain 6000 with 3 years, then UK gain 5000 with 2 years. The foreign tax was not set,
  // and the Yes is the default claim of a blank item.
  EXPECT_NE(text.find(CrLf({"       6000.00 3 years              5000.00 2 years              "
                            "0.00 Yes            700.00"})),
            std::string::npos);
  // The empty address prints no line; the property text follows the last property.
  EXPECT_NE(text.find(CrLf({"Property         : Villa", "Country          : ", "Claiming relief"})),
            std::string::npos);
  // The text sits between the blank line that ends the last property and the next main heading,
  // with one blank line of its own after it.
  EXPECT_NE(text.find(CrLf({"Losses brought forward: 0.00", "", "Additional information",
                            "----------------------", "Let all year", "",
                            "OTHER INCOME FROM ABROAD"})),
            std::string::npos);
  // Of the two empty lines at the end, the first is the memo's own empty line and the second
  // closes the block. Dropping either one would fail here.
  EXPECT_TRUE(text.ends_with(CrLf({"Additional information", "----------------------", "", ""})));
}
