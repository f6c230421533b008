/*
 * Checks the plain-text report of the savings section, whose tables have fixed column widths. One
 * test compares the full text of a nearly untouched section, which fixes headings, spacing and the
 * zero row of each table. The other fills a few items and uses RowsUnder to cut out just the rows
 * it needs, showing how long names, large amounts and negative amounts sit in their columns. Both
 * obtain the text from ReportText and rely on new lists already holding one blank item that
 * Current() can fill.
 */
#include "DocumentText.h"

#include "model/Savings.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class SavingsExport : public ::testing::Test {
protected:
  // A new fixture object is made for each test, so this member is constructed before the body and
  // destroyed after it.
  TFormatSettingsScope Restore;
};

// The n item rows of the table under a heading: after its rule, a blank line
// and the two heading rows.
std::string RowsUnder(const std::string& text, const std::string& heading, int n) {
  // The line breaks on both sides make the heading match a whole line, so a title that merely
  // contains the same words is not taken. It also means that a heading on the very first line of
  // the text is not found.
  std::size_t from = text.find("\r\n" + heading + "\r\n");
  // Returning a message instead of an empty string lets the failed comparison name the missing
  // heading.
  if (from == std::string::npos) return "(no heading " + heading + ")";
  // The 4 covers the two line breaks around the heading. For "Gross interest", 14 characters long,
  // the position moves on by 18 to the start of the rule below it.
  from += heading.size() + 4;
  // Skips the rule, the blank line, the column titles and their underlines, so it suits only
  // tables with exactly these four lines.
  for (int i = 0; i < 4; ++i) from = text.find('\n', from) + 1;
  std::size_t end = from;
  // Each step moves past one line feed, so the returned rows include their final line break and
  // compare equal to CrLf output. The text must hold at least n more lines, because a search that
  // finds nothing gives npos, and adding 1 turns that into 0.
  for (int i = 0; i < n; ++i) end = text.find('\n', end) + 1;
  return text.substr(from, end - from);
}

}  // namespace

// Every table prints its one blank item; heading rows keep their trailing
// blanks; no total of the lists is printed.
TEST_F(SavingsExport, ANewSection) {
  TSavings s;
  // These two nonzero totals act as markers: neither 99.00 nor 98.00 occurs in the expected text,
  // so printing either would fail the comparison.
  s.Interest.GrossTotal = 99;
  s.OtherSavings.GrossAmountTotal = 98;
  // Spacing that looks uneven is part of the expected output and should not be tidied:
  // "Pensioner's bond" has its colon two columns earlier than its neighbours, "Fixed rate savings
  // bond:" has no blank before the amount, and two blank lines follow the foreign dividends of the
  // unit trusts. Durations are whole numbers, so a blank policy shows 0 and not 0.00. The foreign
  // dividends table closes with separate totals for value and tax, where the two tables before it
  // have one total each.
  EXPECT_EQ(ReportText(s),
            CrLf({
                  "SAVINGS DETAILS",
                  "---------------",
                  "",
                  "INTEREST DETAILS",
                  "----------------",
                  "",
                  "Gross interest",
                  "--------------",
                  "",
                  "Name                             Account                          Gross amount  ",
                  "----                             -------                          ------------  ",
                  "                                                                        0.00",
                  "",
                  "Net interest",
                  "------------",
                  "",
                  "Name                             Account                          Interest after tax",
                  "----                             -------                          ------------------",
                  "                                                                        0.00",
                  "",
                  "NATIONAL SAVINGS DETAILS",
                  "------------------------",
                  "",
                  "Ordinary account       : 0.00",
                  "Capital bonds          : 0.00",
                  "Income bonds           : 0.00",
                  "Investment account     : 0.00",
                  "Deposit bond           : 0.00",
                  "Pensioner's bond     : 0.00",
                  "First option bonds     : 0.00",
                  "Fixed rate savings bond:0.00",
                  "",
                  "UNIT TRUSTS DETAILS",
                  "-------------------",
                  "",
                  "UK dividends",
                  "------------",
                  "",
                  "Name                             Dividend      ",
                  "----                             --------      ",
                  "                                     0.00",
                  "",
                  "Foreign dividends",
                  "-----------------",
                  "",
                  "Name                             Dividend       Notional tax  ",
                  "----                             --------       ------------  ",
                  "                                     0.00               0.00",
                  "",
                  "",
                  "Interest income",
                  "---------------",
                  "",
                  "Name                             Amount after tax Tax deducted  ",
                  "----                             ---------------- ------------  ",
                  "                                             0.00         0.00",
                  "",
                  "DIVIDENDS DETAILS",
                  "-----------------",
                  "",
                  "Non-qualifying distributions : 0.00",
                  "Loans written off            : 0.00",
                  "",
                  "DIVIDEND AND OTHER QUALIFYING DISTRIBUTIONS FROM UK COMPANIES",
                  "-------------------------------------------------------------",
                  "",
                  "Company                          Dividend      ",
                  "-------                          --------      ",
                  "                                     0.00",
                  "Total entered                : 0.00",
                  "",
                  "SCRIP DIVIDENDS FROM UK COMPANIES",
                  "---------------------------------",
                  "",
                  "Company                          Dividend       Notional tax  ",
                  "-------                          --------       ------------  ",
                  "                                     0.00               0.00",
                  "Total entered                : 0.00",
                  "",
                  "FOREIGN INCOME DIVIDENDS FROM UK COMPANIES",
                  "------------------------------------------",
                  "",
                  "Company                          Dividend       Notional tax  ",
                  "-------                          --------       ------------  ",
                  "                                     0.00               0.00",
                  "Total value entered          : 0.00",
                  "Total tax entered            : 0.00",
                  "",
                  "OTHER SAVINGS DETAILS",
                  "---------------------",
                  "",
                  "Source                           Amount received Tax deducted Gross amount",
                  "------                           --------------- ------------ ------------",
                  "                                            0.00         0.00         0.00",
                  "",
                  "LIFE INSURANCE DETAILS",
                  "----------------------",
                  "",
                  "Amount of deficiency relief : 0.00",
                  "",
                  "LIFE INSURANCE GAINS WITH NOTIONAL TAX",
                  "--------------------------------------",
                  "",
                  "Policy                           Gain     Duration",
                  "------                           ----     --------",
                  "                                     0.00        0",
                  "",
                  "LIFE INSURANCE GAINS WITHOUT NOTIONAL TAX",
                  "-----------------------------------------",
                  "",
                  "Policy                           Gain     Duration",
                  "------                           ----     --------",
                  "                                     0.00        0",
                  "",
                  "GAINS ON INSURANCE ISAs WHICH HAVE BECOME VOID",
                  "----------------------------------------------",
                  "",
                  "Policy                           Gain     Tax deducted Duration",
                  "------                           ----     ------------ --------",
                  "                                     0.00     0.00        0",
                  "",
            }));
}

// Column widths are minimums: a value that is too long is printed whole and shifts whatever
// follows it, so such a row no longer lines up with its headings.
TEST_F(SavingsExport, WideValuesPushTheirRowRightAndAreNeverCut) {
  TSavings s;
  // At 40 characters the name is 8 longer than its column of 32, so the account number starts at
  // offset 41 instead of 33.
  s.Interest.GrossItems.Current().BankName = std::string(40, 'B');
  s.Interest.GrossItems.Current().AccountNumber = "12345678";
  s.Interest.GrossItems.Current().Amount = 1234567.5;
  s.Dividends.CompanyDividends.Current().CompanyName = "Acme plc";
  // Nine characters in a dividend column of eight, so the amount fills the column completely and
  // ends one place further right than 0.00 would.
  s.Dividends.CompanyDividends.Current().Dividend = 123456.78;
  // The minus sign takes up one of the padding blanks on the left, and -5.00 ends in the same
  // column as 0.00.
  s.Dividends.ScripDividends.Current().Dividend = -5;
  s.Dividends.ScripDividends.Current().NotionalTax = 1.25;
  // Only this list is filled, and its row is looked up under the heading without notional tax,
  // which confirms which of the two gains lists feeds that table.
  s.LifeInsurance.NoTaxGains.Current().PolicyName = "Policy B";
  s.LifeInsurance.NoTaxGains.Current().Gain = 2000;
  // Appears under Duration, right-aligned and without decimals, as 12.
  s.LifeInsurance.NoTaxGains.Current().Years = 12;
  // Fills the blank item that the list starts with; the Add on the next line then appends a second
  // one, so the table has two rows.
  s.OtherSavings.Current().Source = "Loan note";
  s.OtherSavings.Add().GrossAmount = 100;
  const std::string text = ReportText(s);

  // The name runs past its column here, while the account number is still padded to 32 characters
  // before the amount.
  EXPECT_EQ(RowsUnder(text, "Gross interest", 1),
            CrLf({std::string(40, 'B') + " 12345678                         1234567.50"}));
  EXPECT_EQ(RowsUnder(text, "DIVIDEND AND OTHER QUALIFYING DISTRIBUTIONS FROM UK COMPANIES", 1),
            CrLf({"Acme plc                         123456.78"}));
  EXPECT_EQ(RowsUnder(text, "SCRIP DIVIDENDS FROM UK COMPANIES", 1),
            CrLf({"                                    -5.00               1.25"}));
  EXPECT_EQ(RowsUnder(text, "LIFE INSURANCE GAINS WITHOUT NOTIONAL TAX", 1),
            CrLf({"Policy B                          2000.00       12"}));
  // Items print in list order, and the second one appears although it has no source. Its 100.00
  // stands only under the gross amount: received and deducted stay at 0.00, so the report does not
  // work out one column from another.
  EXPECT_EQ(RowsUnder(text, "OTHER SAVINGS DETAILS", 2),
            CrLf({"Loan note                                   0.00         0.00         0.00",
                  "                                            0.00         0.00       100.00"}));
}
