/*
 * Compares the text reports of businesses, trades and partnerships with their expected wording,
 * down to spaces and empty lines. A test fills records in memory and passes them to ReportText,
 * either one record alone or the whole list, where records without a name are left out.
 * FillBusiness and the Allowances text belong together: the amounts in the one appear in the
 * other, so they have to change together. The partnership test also saves and reloads its list, to
 * show that what the report leaves out is still stored.
 */
#include "DocumentText.h"

#include "model/IndPartnerships.h"
#include "model/SelfEmployment.h"
#include "model/Trades.h"
#include "platform/core/FixedText.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SelfEmploymentExport : public ::testing::Test {
protected:
  // Lives from before the test body until after it, and so spans both the reports and the expected
  // amounts made with MoneyToStr.
  TFormatSettingsScope Restore;
};

// Sets some fields and clears none, so it needs a new TBusiness: the amounts it leaves alone are
// expected in the report as 0.00.
void FillBusiness(TBusiness& b) {
  TBusinessDetails& d = b.Details;
  d.Name = "Smith Plumbing";
  // Each entry is one address line; the second is printed below the first, indented 15 places to
  // clear the label.
  d.Address = {"1 Mill Lane", "Leeds"};
  d.Postcode = "LS1 4AB";
  d.Description = "Plumbing and heating";
  d.AccountPeriodStart = "06/04/2000";
  d.AccountPeriodEnd = "05/04/2001";
  d.BasisPeriodStart = "06/04/2000";
  d.BasisPeriodEnd = "05/04/2001";
  d.Commenced = "01/06/1998";
  // A date with its digits left blank is printed as it stands, and the line for it is not dropped.
  d.Ceased = "  /  /    ";
  d.DetailsChanged = 1;
  d.FiguresProvisional = 1;
  d.SpecialRulesApply = 2;  // only 1 is yes
  d.AdditionalInformation = {"Figures from the accountant"};

  TBusinessIncome& i = b.Income;
  // Exactly the limit. The short form is for turnover below 15000, so this business still gets the
  // full expense table; 14999.99 in the next test does not.
  i.Turnover = 15000;
  // Printed even at the limit, on the line above the table.
  i.ShortAccountsExpenses = 100;
  i.TaxAlreadyPaid = 250.5;
  i.IncludesVAT = 1;
  // These 13 characters stand in a column of 12. The amount is printed whole and reaches one place
  // further right than the others.
  i.CostOfSalesTotal = 1234567890.12;  // wider than its column
  i.CostOfSalesDisallowable = 10;
  // The last row of the table, as cost of sales is the first, so a row missing or added between
  // them shows.
  i.OtherExpensesTotal = 99.5;

  TBusinessAllowance& a = b.Allowance;
  // The first row of the first column; BalChaOther is the last row of the second. Together they
  // show that neither the rows nor the two columns are swapped.
  a.CapAllMotorCars = 1500;
  a.BalChaOther = 75.25;
  a.TotalCapitalAllowances = 9999;  // not exported
  a.BasisPeriodAdjustment = -120;
  a.CashAccountingAdjustment = 30;
  a.OverlapReliefUsed = 45;

  b.NI.NICOtherAdjustments = 500;  // not exported
}

// The part of the report between the expense table and the subcontractors, with the amounts
// FillBusiness sets. It is built at program start, before a test fixture exists, so the amounts
// are written out as text and not formatted here. The table is right-aligned, while the
// adjustments below it follow their labels directly, as in ": -120.00". The padding is compared
// too.
const std::string Allowances = CrLf({
    "BUSINESS ALLOWANCES AND ADJUSTMENTS",
    "-----------------------------------",
    "",
    "Capital Allowances",
    "------------------",
    "                                                Capital       Balancing",
    "                                                allowances    charges",
    "                                                ------------  ---------",
    "Motor cars                                    :      1500.00         0.00",
    "Other business plant and machinery            :         0.00         0.00",
    "Agricultural or Industrial Buildings Allowance:         0.00         0.00",
    "Other capital allowances claimed              :         0.00        75.25",
    "",
    "",
    "Adjustments",
    "-----------",
    "Adjustment to arrive at profit or loss for this basis period: -120.00",
    "Adjustment for farmer's averaging                          : 0.00",
    "Adjustment on transition from 'cash' accounting           : 30.00",
    "Overlap profit brought forward                              : 0.00",
    "Overlap relief used this year                               : 45.00",
    "",
    "",
});

}  // namespace

TEST_F(SelfEmploymentExport, ABusinessAtTheTurnoverLimitShowsItsExpenseTable) {
  TBusiness b;
  FillBusiness(b);
  // The \243 in the limit line is a single byte in octal, the pound sign in Western single-byte
  // character sets. An octal escape takes at most three digits, so the 15000 after it stays text;
  // a hexadecimal escape would run on into those digits.
  EXPECT_EQ(ReportText(b),
            CrLf({
                "BUSINESS DETAILS",
                "----------------",
                "",
                "Name         : Smith Plumbing",
                "Address      : 1 Mill Lane",
                "               Leeds",
                "Postcode     : LS1 4AB",
                "Description  : Plumbing and heating",
                "",
                "Start of accounting period : 06/04/2000",
                "End of accounting period   : 05/04/2001",
                "Start of income tax period : 06/04/2000",
                "End of income tax period   : 05/04/2001",
                "Business commenced         : 01/06/1998",
                "Business ceased            :   /  /    ",
                "Business details have changed",
                "Some or all figures are provisional",
                "",
                "Additional information",
                "----------------------",
                "Figures from the accountant",
                "",
                "BUSINESS INCOME",
                "---------------",
                "",
                "TURNOVER",
                "--------",
                "Figures include VAT",
                "Turnover                  : 15000.00",
                "Tax already paid          : 250.50",
                "Expenses",
                "(where turnover < \24315000) : 100.00",
                "",
                "                                           Disallowable  Total",
                "                                           expenses      expenses",
                "                                           ------------  ------------",
                "Cost of sales                            :        10.00  1234567890.12",
                "Construction industry subcontractor costs:         0.00          0.00",
                "Other direct costs                       :         0.00          0.00",
                "Employee costs                           :         0.00          0.00",
                "Premises costs                           :         0.00          0.00",
                "Repairs                                  :         0.00          0.00",
                "General administrative costs             :         0.00          0.00",
                "Motor expenses                           :         0.00          0.00",
                "Travel and subsistence                   :         0.00          0.00",
                "Advertising, promotion and entertainment :         0.00          0.00",
                "Legal and professional costs             :         0.00          0.00",
                "Bad debts                                :         0.00          0.00",
                "Interest                                 :         0.00          0.00",
                "Other finance charges                    :         0.00          0.00",
                "Depreciation and loss/(profit) on sale   :         0.00          0.00",
                "Other expenses                           :         0.00         99.50",
                "",
            }) + Allowances +
                // The one blank subcontractor of a new business.
                CrLf({"Contractor   : ", "Deduction    : 0.00", ""}));
}

TEST_F(SelfEmploymentExport, BelowTheLimitOnlyTheOneTotalOfExpenses) {
  struct Case {
    double Turnover;
    int IncludesVAT;
    int ExcludesVAT;
    const char* VAT;
  };
  // The first row is one penny below the limit, and negative turnover counts as below it too. The
  // VAT line depends on IncludesVAT being exactly 1: 0 and 2 both give "exclude", whatever
  // ExcludesVAT holds, and with both flags at 1 the answer is "include".
  const Case cases[] = {
      {14999.99, 0, 0, "Figures exclude VAT"},
      {0, 0, 1, "Figures exclude VAT"},
      {-20000, 2, 0, "Figures exclude VAT"},
      {100, 1, 1, "Figures include VAT"},
  };
  for (const auto& c : cases) {
    // Only the income part is reported, without a business around it, so the text starts at its
    // own heading.
    TBusinessIncome i;
    i.Turnover = c.Turnover;
    i.IncludesVAT = c.IncludesVAT;
    i.ExcludesVAT = c.ExcludesVAT;
    i.ShortAccountsExpenses = 2500;
    // Gives the expense table something to show, so its absence from the expected text means that
    // the table was really left out.
    i.CostOfSalesTotal = 700;
    // The turnover is formatted by MoneyToStr itself, so this checks where it stands; the amounts
    // written out in the other tests check the format.
    EXPECT_EQ(ReportText(i), CrLf({"BUSINESS INCOME", "---------------", "", "TURNOVER", "--------",
                                   c.VAT, "Turnover                  : " + MoneyToStr(c.Turnover),
                                   "Tax already paid          : 0.00", "Expenses",
                                   "(where turnover < \24315000) : 2500.00", ""}))
        << c.Turnover;
  }
}

TEST_F(SelfEmploymentExport, TheSectionShowsNamedBusinessesUnderItsHeading) {
  // A new section already holds one blank business. It has no name, so the heading stands alone.
  TSelfEmployment s;
  EXPECT_EQ(ReportText(s), CrLf({"SELF-EMPLOYMENT DETAILS", "-----------------------", ""}));

  s.Businesses.Current().Details.Name = "First";
  // Add returns the new business, which can be filled at once. Its turnover would bring out a full
  // expense table if the missing name did not exclude it.
  s.Businesses.Add().Income.Turnover = 20000;  // no name: left out
  s.Businesses.Add().Details.Name = "Third";
  const std::string text = ReportText(s);
  // The expected text is put together from businesses made separately with the same names. This
  // works because the report shows nothing of a business's place in the list, such as its item
  // number.
  TBusiness first;
  first.Details.Name = "First";
  TBusiness third;
  third.Details.Name = "Third";
  EXPECT_EQ(text, CrLf({"SELF-EMPLOYMENT DETAILS", "-----------------------", ""}) +
                      ReportText(first) + ReportText(third));
}

TEST_F(SelfEmploymentExport, ATradeWithBothVATFlagsAndTwoSubcontractors) {
  TTrade t;
  t.Description = "Joinery";
  // A trade prints its flags as numbers, where a business prints a sentence when the flag is 1.
  t.FullDetailsNotRequired = 1;
  t.SecondDateChange = 2;  // printed as stored
  t.AccountPeriodStart = "06/04/2000";
  t.AccountPeriodEnd = "05/04/2001";
  // Ceased is left unset, so its label is followed by nothing.
  t.Commenced = "01/06/1998";
  t.Turnover = 80000;
  t.CashAccountingAdjustment = -15;
  t.GoodsForPersonalUse = 1;
  t.OtherIncomeProfits = 2;
  t.DeductionsFromNetProfit = 3;
  // The two flags are independent in a trade: each prints its own line, where a business chooses
  // one of the two.
  t.IncludesVAT = t.ExcludesVAT = 1;
  // Printed together with both expense tables, although the turnover is 80000.
  t.ShortAccountsExpenses = 4;
  // Each amount is a base plus the row's place in its table, counted from 0. Disallowable amounts
  // start at 200, so 215 is the last of 16 rows; totals start at 100, so 114 is depreciation, the
  // last row but one. A row that moves, or a mix-up of the two tables, shows in the number.
  t.CostOfSalesDisallowable = 200;
  t.OtherExpensesDisallowable = 215;
  t.CostOfSalesTotal = 100;
  t.DepreciationTotal = 114;
  t.CapAllMotorCars = 300;
  // Capital allowances count from 300 and balancing charges from 310, so this is the fourth
  // charge.
  t.BalChaOther = 313;
  // Set by hand to the sum of the two deductions below, 120.5 + 80.
  t.SubcontractorDeductions = 200.5;
  t.Subcontractors.Current().ContractorName = "Builder One";
  t.Subcontractors.Current().Deduction = 120.5;
  t.Subcontractors.Add().Deduction = 80;  // no name, still shown
  t.TradeCharges = 6;
  t.OtherTaxDeducted = 7;
  // The first of 13 balance sheet lines; Drawings, 700 + 12, is the last.
  t.Plant = 700;
  t.Drawings = 712;
  t.AdditionalInformation = {"Trade note", "Second line"};
  // Labels are compared letter for letter, so a label reworded in the report has to be reworded
  // here as well. Each subcontractor ends with an empty line and the group adds one more, which is
  // why two follow the second deduction.
  EXPECT_EQ(ReportText(t), CrLf({
                               "TRADE DETAILS",
                               "=============",
                               "",
                               "Description              : Joinery",
                               "Full details not required: 1",
                               "Accounts don't run form last accounting date: 0",
                               "Accounting date changed  : 0",
                               "This was a second change : 2",
                               "Accounting period start  : 06/04/2000",
                               "Accounting period end    : 05/04/2001",
                               "Date commenced           : 01/06/1998",
                               "Date ceased              : ",
                               "Some figures provisional : 0",
                               "",
                               "Turnover : 80000.00",
                               "Adjustment on transition from cash accounting : -15.00",
                               "Goods taken: 1.00",
                               "Other income/profits: 2.00",
                               "Deductions from net profit: 3.00",
                               "Figures include VAT",
                               "Figures exclude VAT",
                               "",
                               "Expenses",
                               "--------",
                               "Overall total expenses: 4.00",
                               "",
                               "Disallowable",
                               "------------",
                               "Cost of sales                   : 200.00",
                               "Construction industry costs     : 0.00",
                               "Other direct costs              : 0.00",
                               "Employee costs                  : 0.00",
                               "Premises costs                  : 0.00",
                               "Repairs                         : 0.00",
                               "General admin .                 : 0.00",
                               "Motor                           : 0.00",
                               "Travel and subsistence          : 0.00",
                               "Advertising                     : 0.00",
                               "Legal                           : 0.00",
                               "Bad debts                       : 0.00",
                               "Interest                        : 0.00",
                               "Other finance charges           : 0.00",
                               "Depreciation loss/profit on sale: 0.00",
                               "Other expenses                  : 215.00",
                               "",
                               "Total expenses",
                               "--------------",
                               "Cost of sales                   : 100.00",
                               "Construction industry costs     : 0.00",
                               "Other direct costs              : 0.00",
                               "Employee costs                  : 0.00",
                               "Premises costs                  : 0.00",
                               "Repairs                         : 0.00",
                               "General admin .                 : 0.00",
                               "Motor                           : 0.00",
                               "Travel and subsistence          : 0.00",
                               "Advertising                     : 0.00",
                               "Legal                           : 0.00",
                               "Bad debts                       : 0.00",
                               "Interest                        : 0.00",
                               "Other finance charges           : 0.00",
                               "Depreciation loss/profit on sale: 114.00",
                               "Other expenses                  : 0.00",
                               "",
                               "Capital allowances",
                               "------------------",
                               "Motor cars  : 300.00",
                               "Other plant : 0.00",
                               "Agricultural: 0.00",
                               "Other       : 0.00",
                               "",
                               "Balancing charges",
                               "-----------------",
                               "Motor cars  : 0.00",
                               "Other plant : 0.00",
                               "Agricultural: 0.00",
                               "Other       : 313.00",
                               "",
                               "Other income/deductions",
                               "-----------------------",
                               "Subcontractors   : 200.50",
                               "Contractor   : Builder One",
                               "Deduction    : 120.50",
                               "",
                               "Contractor   : ",
                               "Deduction    : 80.00",
                               "",
                               "",
                               "Trade charges     : 6.00",
                               "Other tax deducted: 7.00",
                               "",
                               "Balance sheet",
                               "-------------",
                               "Plant, machinery, etc         : 700.00",
                               "Other fixed assets            : 0.00",
                               "Stock and WIP                 : 0.00",
                               "Other current assets          : 0.00",
                               "Bank/building society balances: 0.00",
                               "Cash in hand                  : 0.00",
                               "Trade creditors               : 0.00",
                               "Loans and overdrafts          : 0.00",
                               "Other liabilities             : 0.00",
                               "Balance at start of period    : 0.00",
                               "Net profit/loss               : 0.00",
                               "Capital introduced            : 0.00",
                               "Drawings                      : 712.00",
                               "",
                               "Additional information",
                               "----------------------",
                               "Trade note",
                               "Second line",
                               "",
                           }));
}

TEST_F(SelfEmploymentExport, NamedPartnersUnderTheHeadingWithTheirAdditionalInformation) {
  TIndPartnershipList list;
  // This reference is used again at the end of the test, after list.Add(), so the test relies on
  // the list leaving its items in place when it grows.
  TIndPartner& p = list.Current();
  p.PartnershipName = "Smith & Jones";
  p.ReferenceNumber = "12345 67890";
  p.TradeProfession = "Architects";
  p.DateAppointed = "01/05/2000";
  p.DateLeft = "  /  /    ";
  p.BasisPeriodStart = "01/05/2000";
  p.BasisPeriodEnd = "30/04/2001";
  // Printed as an amount, 1.00, and not as a yes or no.
  p.AmountsNeeded = 1;
  p.ShareOfProfits = 25000;
  // From here on nearly every amount has its own small number, so two fields printed in each
  // other's place show up.
  p.ShareOfInterest = 2;
  p.AdjustmentDiffers = -3;
  p.FarmersAveraging = 4;
  p.CashAccountingAdjustment = 5;
  p.ForeignTaxDeduction = 6;
  p.OverlapReliefBroughtForward = 7;
  p.OverlapReliefUsed = 8;
  p.AllowableLoss = 9;
  p.ShareOfTaxOnInterest = 10;
  p.ShareOfSC60 = 11;
  p.LossOffset = 12;
  p.LossCarryBack = 13;
  p.LossesBroughtForward = 14;
  p.LossCarryForward = 15;  // not exported
  p.OtherTaxDeducted = 16;
  // Prints a sentence of its own when it is 1; the last check below sets it to 2 and expects no
  // line.
  p.Class4Exception = 1;
  p.Class4Adjustments = 17;
  p.DividendShare = 18;  // nor the version-7 amounts
  p.AdditionalInformation = {"Joined in May"};
  list.Add().ShareOfProfits = 999;  // no name: left out, but saved

  // The block for the one named partner, kept apart from the list's heading because it is used
  // twice: whole in the list's report, and cut short for the partner alone. The amounts go from
  // 14.00 to 16.00, since LossCarryForward is left out.
  const std::string named = CrLf({
      "INCOME FROM PARTNERSHIP DETAILS",
      "-------------------------------",
      "Partnership                         : Smith & Jones",
      "Reference number                    : 12345 67890",
      "Trade/profession                    : Architects",
      "Date appointed                      : 01/05/2000",
      "Date left                           :   /  /    ",
      "Basis period start                  : 01/05/2000",
      "Basis period end                    : 30/04/2001",
      "Amount needed to calc profit        : 1.00",
      "Share of profit                     : 25000.00",
      "Share of interest                   : 2.00",
      "Adjustment (basis period differs)   : -3.00",
      "Adjustment (farmers averaging)      : 4.00",
      "Adjustment (from cash accounting)   : 5.00",
      "Foreign tax deductions              : 6.00",
      "Overlap relief brought forward      : 7.00",
      "Overlap relief used this year       : 8.00",
      "Allowable loss (1997-98)            : 9.00",
      "Share of tax deducted from interest : 10.00",
      "Share of SC60 subcontractor's ded.  : 11.00",
      "Loss offset against other income    : 12.00",
      "Loss to carry back                  : 13.00",
      "Losses brought forward              : 14.00",
      "Any other tax deducted              : 16.00",
      "NIC Exception or deferment applies.",
      "Adjustments to profit chargeable to Class 4 NICs: 17.00",
      "",
      "Additional information",
      "----------------------",
      "Joined in May",
      "",
  });
  EXPECT_EQ(ReportText(list),
            CrLf({"INCOME FROM PARTNERSHIPS", "------------------------", ""}) + named);

  // The name decides what is reported, not what is stored: both partners come back, and the second
  // still has its 999.
  TIndPartnershipList reloaded;
  ASSERT_TRUE(LoadRecord(reloaded, SavedRecord(list)));
  ASSERT_EQ(reloaded.Count(), 2);
  EXPECT_EQ(reloaded[1].ShareOfProfits, 999);

  // Without additional information the block ends at its empty line.
  p.AdditionalInformation.Clear();
  // As with the business flags, 2 is not a yes, so the exception line has to go.
  p.Class4Exception = 2;
  // The search finds the start of the exception line, so everything before it is kept. The
  // adjustments line and the closing empty line are then added by hand. The partner is reported
  // directly, so the list's heading is absent.
  EXPECT_EQ(ReportText(p),
            named.substr(0, named.find("NIC Exception")) +
                CrLf({"Adjustments to profit chargeable to Class 4 NICs: 17.00", ""}));
}
