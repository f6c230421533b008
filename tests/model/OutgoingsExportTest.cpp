/*
 * Compares the complete text export of the reliefs section with a literal, once for a new section
 * and once for a filled one. Filled builds the second input; it numbers many amounts by block and
 * also sets values that have no place in the text. Because the whole text is compared, a stray
 * value, a missing row or a shifted column fails the test. A change to a heading or a column width
 * that both texts share has to be made in both literals.
 */
#include "DocumentText.h"

#include "model/Outgoings.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class OutgoingsExport : public ::testing::Test {
protected:
  // Lives as long as one test. The expected amounts are written with a decimal point, so the text
  // depends on the number format in force while the export runs.
  TFormatSettingsScope Restore;
};

// Blank items stand between filled ones, and the amounts that the export
// leaves out are set too, so that a row skipped or an amount misplaced shows.
TOutgoings Filled() {
  // A new section already has one blank item in each list used below, which is why the first item
  // is filled through Current() and only later ones need Add().
  TOutgoings o;
  TOutLenderList& lenders = o.Mortgage.Lenders;
  lenders.Current().Name = "First Home Building Society";
  lenders.Current().InterestPaid = 2150.4;
  // This lender stays blank on purpose. It must still print, as a row with no name and 0.00
  // between the two named lenders.
  lenders.Add();
  // Add returns the new item and also makes it current, so the interest on the next line goes to
  // the same lender.
  lenders.Add().Name = "Town and County Bank";
  lenders.Current().InterestPaid = 310.25;
  // The spare amount must not appear in the export; 12.34 is used nowhere else, so it would stand
  // out. The annuity interest below does print, under the table of lenders.
  o.Mortgage.SpareAmount = 12.34;
  o.Mortgage.AnnuityMortgageInterest = 456.78;

  o.Loans.Current().Name = "Acme Finance";
  o.Loans.Current().Purpose = "Buying a partnership share";
  o.Loans.Current().InterestPaid = 820.5;
  TOutLoan& loan = o.Loans.Add();
  loan.Name = "Town Bank";
  loan.Purpose = "Plant for the partnership";
  loan.InterestPaid = 99.1;
  // The two loans add up to 820.50 + 99.10 = 919.60. A stored total of 1000 shows that the export
  // prints this field and does not add up the rows.
  o.Loans.TotalInterest = 1000;

  TOutPension& p = o.Pension;
  // The thousands digit names the block and the last digit the line: 1001 to 1004 for retirement
  // annuities, 2001 to 2004 for self-employed and 3001 to 3004 for employee contributions. The
  // three blocks share the same four captions, so a value printed in the wrong block can be told
  // by its number.
  p.RAPaymentsMade = 1001;
  p.RAUsedInEarlierYear = 1002;
  p.RACarriedBack = 1003;
  p.RABroughtBack = 1004;
  p.SEPensions.Current().Provider = "Lifetime Assurance";
  p.SEPensions.Current().Reference = "PP/1";
  p.SEPensions.Current().Payments = 500;
  TOutPersonalPension& se = p.SEPensions.Add();
  se.Provider = "Safe Pensions";
  se.Reference = "PP/2";
  se.Payments = 600;
  // The two payments above come to 1100, so 2001 shows that this line, too, is printed from its
  // own field and not summed from the table.
  p.SEPaymentsMade = 2001;
  p.SEUsedInEarlierYear = 2002;
  p.SECarriedBack = 2003;
  p.SEBroughtBack = 2004;
  p.EmployeePensions.Current().Provider = "Work Pensions";
  p.EmployeePensions.Current().Reference = "EP/9";
  // The employee table uses the same headings as the self-employed one. 700 against 500 and 600
  // tells the two lists apart.
  p.EmployeePensions.Current().Payments = 700;
  p.EmployeePaymentsMade = 3001;
  p.EmployeeUsedInEarlierYear = 3002;
  p.EmployeeCarriedBack = 3003;
  p.EmployeeBroughtBack = 3004;
  // This amount and the next belong to no table and close the pension part. The caption of this
  // one runs over two lines, with the amount on the second.
  p.EmployerSchemeNotDeducted = 3005;
  p.FsavcNetPaid = 3006;

  TOutMaintenanceItem& m = o.Maintenance.Items.Current();
  // A flag that adds a line: "Opted to switch to new rules" appears between the two dates only
  // when it is set. In a new section the line is missing altogether, with no gap left for it.
  m.OptedForNewRules = 1;
  m.CurrentOrderDate = "01/06/1995";
  m.PreviousOrderDate = "15/03/1987";
  // The four spare amounts, 11 to 14, and the spare date are stored with the item but have no line
  // in the export.
  m.SpareAmount1 = 11;
  m.Recipient = "Jane Smith";
  // Adds the line "Ex-spouse remarried" below the recipient, and like the flag above leaves
  // nothing behind when it is 0.
  m.ExSpouseRemarried = 1;
  m.SpareDate = "02/02/1990";
  // 4001 to 4006 appear in the export in this order, the first two under the new rules and the
  // other four under the old ones.
  m.NewRulesToExSpouse = 4001;
  m.SpareAmount2 = 12;
  m.NewRulesToDSS = 4002;
  m.OldRulesToExSpouse = 4003;
  m.OldRulesToChildren = 4004;
  m.SpareAmount3 = 13;
  // The base year amounts are the ones captioned 1988-1989, while the old rules amounts before
  // them are captioned "this year".
  m.BaseYearToExSpouse = 4005;
  m.BaseYearToChildren = 4006;
  m.SpareAmount4 = 14;

  TOutOther& r = o.Other;
  r.Covenants.Current().Name = "Save the Owls";
  // The covenants come to 120 + 80.50 = 200.50, which differs from the 200 set in CovenantPayments
  // below, so the two cannot be confused.
  r.Covenants.Current().Amount = 120;
  r.Covenants.Add().Name = "Lifeboat Friends";
  r.Covenants.Current().Amount = 80.5;
  r.GiftAidDonations.Current().Name = "Famine Relief Fund";
  r.GiftAidDonations.Current().Amount = 250;
  // Prints "Claimed relief" above the table of trusts. Unlike the maintenance flags it keeps its
  // line when it is 0: the new section has an empty line in that place.
  r.VentureCapitalTrusts.ClaimedRelief = 1;
  TOutVentureCapitalTrustList& trusts = r.VentureCapitalTrusts.Trusts;
  trusts.Current().Name = "Northern VCT plc";
  trusts.Current().IssueDate = "01/12/2000";
  trusts.Current().Amount = 5000;
  // Without an issue date the date column is filled with blanks, so the amount still ends in the
  // same column as the row above.
  trusts.Add().Name = "Southern VCT plc";  // no issue date
  trusts.Current().Amount = 2500;
  r.PostCessationExpenses = 5001;
  r.DiscountedSecuritiesLosses = 5002;
  // The export does not follow the order of these assignments: the investment scheme amount, 5004,
  // prints before this one, 5003, which comes last.
  r.DeathBenefitSubscriptions = 5003;
  r.EisSubscriptions = 5004;
  // From here on nothing is printed. These amounts are set so that the filled text proves they are
  // left out.
  r.CovenantPayments = 200;
  r.GiftAidPayments = 250;
  r.VctSubscriptions = 7500;
  // The vocational training list itself is left alone, so its table shows one blank row with 0.00
  // and not this 330.
  r.VocationalTrainingPayments = 330;
  // 6001 to 6005 are used by no printed field, so one of them in the output would point straight
  // at the field that slipped in.
  r.GiftsOfInvestments = 6001;
  r.MaintenancePayments = 6002;
  r.QualifyingAnnuities = 6003;
  r.BonusShareRedemptionRelief = 6004;
  r.CompulsoryDeathBenefitPayments = 6005;
  return o;
}

}  // namespace

// A new section is not an empty report. The lists start with one blank item, and the export prints
// it like any other: a table row with 0.00, or for maintenance the complete block with nothing
// after the date and recipient captions.
TEST_F(OutgoingsExport, ANewSectionPrintsARowForEveryBlankItem) {
  // Names and references are padded to 32 characters plus a space, and amounts are right-aligned
  // under their heading. A lender row is therefore 33 + 13 = 46 characters, so the blank one is 42
  // spaces and then 0.00. The "Payments" heading is itself padded to 13 characters, so its
  // trailing spaces count. The flag lines of the maintenance part are absent, and the last empty
  // string stands for the blank line that ends the section.
  EXPECT_EQ(ReportText(TOutgoings()),
            CrLf({"RELIEFS DETAILS",
                  "---------------",
                  "",
                  "MORTGAGES DETAILS",
                  "-----------------",
                  "",
                  "Lender                           Interest paid",
                  "------                           -------------",
                  "                                          0.00",
                  "",
                  "Mortgage to buy an annuity (not covered by MIRAS): 0.00",
                  "",
                  "LOANS DETAILS",
                  "-------------",
                  "",
                  "Lender                           Purpose                          Interest paid",
                  "------                           -------                          -------------",
                  "                                                                           0.00",
                  "",
                  "Total interest paid: 0.00",
                  "",
                  "PENSION CONTRIBUTIONS DETAILS",
                  "-----------------------------",
                  "",
                  "Retirement annuities",
                  "--------------------",
                  "Payments made in 1997-1998              : 0.00",
                  "1997-1998 payments used in earlier year : 0.00",
                  "1997-1998 payments to be carried back   : 0.00",
                  "Payments brought back from 1998-1998    : 0.00",
                  "",
                  "Self-employed contributions",
                  "---------------------------",
                  "PERSONAL PENSION DETAILS",
                  "------------------------",
                  "",
                  "Provider                         Reference                        Payments     ",
                  "--------                         ---------                        --------     ",
                  "                                                                           0.00",
                  "",
                  "Payments made in 1997-1998              : 0.00",
                  "1997-1998 payments used in earlier year : 0.00",
                  "1997-1998 payments to be carried back   : 0.00",
                  "Payments brought back from 1998-1998    : 0.00",
                  "",
                  "Employee contributions",
                  "----------------------",
                  "PERSONAL PENSION DETAILS",
                  "------------------------",
                  "",
                  "Provider                         Reference                        Payments     ",
                  "--------                         ---------                        --------     ",
                  "                                                                           0.00",
                  "",
                  "Payments made in 1997-1998              : 0.00",
                  "1997-1998 payments used in earlier year : 0.00",
                  "1997-1998 payments to be carried back   : 0.00",
                  "Payments brought back from 1998-1998    : 0.00",
                  "",
                  "Amount of contributions to employer's",
                  "schemes not deducted at source         : 0.00",
                  "Net amount of FSAVCs paid in 1997-1998 : 0.00",
                  "",
                  "MAINTENANCE PAYMENT DETAILS",
                  "---------------------------",
                  "",
                  "Date of current order      : ",
                  "Date of previous order     : ",
                  "Person receiving payment   : ",
                  "",
                  "NEW RULES - POST-MARCH 1988 ORDERS",
                  "Paid to ex-spouse                 : 0.00",
                  "Paid to DSS                       : 0.00",
                  "",
                  "OLD RULES - PRE-MARCH 1988 ORDERS",
                  "Paid to ex-spouse this year       : 0.00",
                  "Paid direct to children this year : 0.00",
                  "Paid to ex-spouse 1988-1989       : 0.00",
                  "Paid direct to children 1988-1989 : 0.00",
                  "",
                  "OTHER RELIEFS DETAILS",
                  "---------------------",
                  "",
                  "Charitable covenants or annuities",
                  "---------------------------------",
                  "",
                  "Name of charity                  Amount paid",
                  "---------------                  -----------",
                  "                                        0.00",
                  "",
                  "Gift aid donations",
                  "------------------",
                  "",
                  "Name of charity                  Amount paid",
                  "---------------                  -----------",
                  "                                        0.00",
                  "",
                  "Vocational training",
                  "-------------------",
                  "",
                  "Name of organisation             Amount paid",
                  "--------------------             -----------",
                  "                                        0.00",
                  "",
                  "Venture capital trusts",
                  "----------------------",
                  "",
                  "",
                  "Name of trust                    Date of issue Amount paid",
                  "-------------                    ------------- -----------",
                  "                                                      0.00",
                  "",
                  "Other reliefs",
                  "-------------",
                  "",
                  "Expenses paid after ceasing in business : 0.00",
                  "Losses on discounted securities         : 0.00",
                  "Enterprise investment scheme            : 0.00",
                  "Payments to trade union or friendly",
                  "society for death benefits              : 0.00",
                  ""}));
}

// Uses the same layout as the test above with values in place, so the two texts differ only in the
// values, the extra rows and the lines that depend on a flag.
TEST_F(OutgoingsExport, AFilledSectionPutsEveryValueInItsPlace) {
  // Rows keep their width whatever they hold: "First Home Building Society" is 27 characters, 12
  // spaces follow and 2150.40 takes 7, which makes 46 again. Amounts after a colon are not
  // aligned; they follow the caption directly, so a longer number only lengthens the line. No
  // thousands separator is printed, as 1000.00 and 5000.00 show. When a printed field is added,
  // give it a value of its own in Filled and a line in both texts.
  EXPECT_EQ(ReportText(Filled()),
            CrLf({"RELIEFS DETAILS",
                  "---------------",
                  "",
                  "MORTGAGES DETAILS",
                  "-----------------",
                  "",
                  "Lender                           Interest paid",
                  "------                           -------------",
                  "First Home Building Society            2150.40",
                  "                                          0.00",
                  "Town and County Bank                    310.25",
                  "",
                  "Mortgage to buy an annuity (not covered by MIRAS): 456.78",
                  "",
                  "LOANS DETAILS",
                  "-------------",
                  "",
                  "Lender                           Purpose                          Interest paid",
                  "------                           -------                          -------------",
                  "Acme Finance                     Buying a partnership share              820.50",
                  "Town Bank                        Plant for the partnership                99.10",
                  "",
                  "Total interest paid: 1000.00",
                  "",
                  "PENSION CONTRIBUTIONS DETAILS",
                  "-----------------------------",
                  "",
                  "Retirement annuities",
                  "--------------------",
                  "Payments made in 1997-1998              : 1001.00",
                  "1997-1998 payments used in earlier year : 1002.00",
                  "1997-1998 payments to be carried back   : 1003.00",
                  "Payments brought back from 1998-1998    : 1004.00",
                  "",
                  "Self-employed contributions",
                  "---------------------------",
                  "PERSONAL PENSION DETAILS",
                  "------------------------",
                  "",
                  "Provider                         Reference                        Payments     ",
                  "--------                         ---------                        --------     ",
                  "Lifetime Assurance               PP/1                                    500.00",
                  "Safe Pensions                    PP/2                                    600.00",
                  "",
                  "Payments made in 1997-1998              : 2001.00",
                  "1997-1998 payments used in earlier year : 2002.00",
                  "1997-1998 payments to be carried back   : 2003.00",
                  "Payments brought back from 1998-1998    : 2004.00",
                  "",
                  "Employee contributions",
                  "----------------------",
                  "PERSONAL PENSION DETAILS",
                  "------------------------",
                  "",
                  "Provider                         Reference                        Payments     ",
                  "--------                         ---------                        --------     ",
                  "Work Pensions                    EP/9                                    700.00",
                  "",
                  "Payments made in 1997-1998              : 3001.00",
                  "1997-1998 payments used in earlier year : 3002.00",
                  "1997-1998 payments to be carried back   : 3003.00",
                  "Payments brought back from 1998-1998    : 3004.00",
                  "",
                  "Amount of contributions to employer's",
                  "schemes not deducted at source         : 3005.00",
                  "Net amount of FSAVCs paid in 1997-1998 : 3006.00",
                  "",
                  "MAINTENANCE PAYMENT DETAILS",
                  "---------------------------",
                  "",
                  "Date of current order      : 01/06/1995",
                  "Opted to switch to new rules",
                  "Date of previous order     : 15/03/1987",
                  "Person receiving payment   : Jane Smith",
                  "Ex-spouse remarried",
                  "",
                  "NEW RULES - POST-MARCH 1988 ORDERS",
                  "Paid to ex-spouse                 : 4001.00",
                  "Paid to DSS                       : 4002.00",
                  "",
                  "OLD RULES - PRE-MARCH 1988 ORDERS",
                  "Paid to ex-spouse this year       : 4003.00",
                  "Paid direct to children this year : 4004.00",
                  "Paid to ex-spouse 1988-1989       : 4005.00",
                  "Paid direct to children 1988-1989 : 4006.00",
                  "",
                  "OTHER RELIEFS DETAILS",
                  "---------------------",
                  "",
                  "Charitable covenants or annuities",
                  "---------------------------------",
                  "",
                  "Name of charity                  Amount paid",
                  "---------------                  -----------",
                  "Save the Owls                         120.00",
                  "Lifeboat Friends                       80.50",
                  "",
                  "Gift aid donations",
                  "------------------",
                  "",
                  "Name of charity                  Amount paid",
                  "---------------                  -----------",
                  "Famine Relief Fund                    250.00",
                  "",
                  "Vocational training",
                  "-------------------",
                  "",
                  "Name of organisation             Amount paid",
                  "--------------------             -----------",
                  "                                        0.00",
                  "",
                  "Venture capital trusts",
                  "----------------------",
                  "",
                  "Claimed relief",
                  "",
                  "Name of trust                    Date of issue Amount paid",
                  "-------------                    ------------- -----------",
                  "Northern VCT plc                 01/12/2000        5000.00",
                  "Southern VCT plc                                   2500.00",
                  "",
                  "Other reliefs",
                  "-------------",
                  "",
                  "Expenses paid after ceasing in business : 5001.00",
                  "Losses on discounted securities         : 5002.00",
                  "Enterprise investment scheme            : 5004.00",
                  "Payments to trade union or friendly",
                  "society for death benefits              : 5003.00",
                  ""}));
}
