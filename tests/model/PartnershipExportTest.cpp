/*
 * Checks the plain-text report of a partnership return down to its blank lines, trailing blanks
 * and CR LF line ends. Each test sets up a record, passes it to ReportText and compares the result
 * with lines built by CrLf, with Dashes and Blanks supplying rules and padding. The root test
 * takes the end of its expected text from the reports of the nested records, so there it checks
 * their order; later tests spell out a partner, the foreign block, property, assets and savings.
 * New lists already hold one blank item, which is why untouched records still print table rows of
 * zeros.
 */
#include "DocumentText.h"

#include "model/Partnership.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so Restore is constructed before the body
// runs and destroyed after it, and no test shares that object with another.
class PartnershipExport : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// The parentheses matter: with braces, std::string would prefer its initializer-list constructor
// and would not produce n copies of the character.
std::string Dashes(std::size_t n) { return std::string(n, '-'); }
// Used where the width of the padding is part of the expected text, so that it can be read as a
// number: Blanks(15) + "Leeds" is a second address line indented by 15 columns.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

}  // namespace

// The blank first items of Trades and Partners must stay out of the report: the expected text
// continues with Trades[1] and Partners[1] and has nothing for index 0. Because the whole text is
// compared, one extra line anywhere fails the test.
TEST_F(PartnershipExport, TheRootShowsOnlyNamedTradesAndPartners) {
  TPartnership p;
  p.PartnershipName = "Smith & Jones";
  p.Address = {"2 Mill Lane", "Leeds"};
  p.Postcode = "LS3 3CC";
  p.PhoneNumber = "0113 4960004";
  p.AgentPhoneNumber = "0113 4960005";
  p.Capacity = "Executor";
  // The flag is printed as a sentence of its own, "Some figures are provisional", and not as a
  // label with a value.
  p.FiguresProvisional = 1;
  p.TaxReference = "12345 67890";
  p.TaxInspector = "Leeds 4";
  p.TaxOfficeAddress = {"Tax Office", "Leeds"};
  p.DateOfIssue = "06/04/2001";
  p.TaxOfficePhone = "0113 4960003";
  p.AdditionalInformation = {"A note"};
  // Stored in the record but absent from the expected text, so the exact comparison fails if the
  // report starts to print it.
  p.AgentsName = "Not exported";
  // Add appends behind the blank item that a new list already has, so this trade is at index 1, as
  // is the partner added next.
  p.Trades.Add().Description = "Joinery";
  p.Partners.Add().PartnerName = "Ann Smith";
  // Only the root's own lines are literal here. A change to the layout of a nested record alters
  // both sides equally and shows up in that record's own test instead. Second address lines have
  // different indents, 15 columns for the partnership and 20 for the tax office, and "Official
  // use" keeps its label although the test gives it no value.
  EXPECT_EQ(ReportText(p),
            CrLf({"PARTNERSHIP DETAILS", Dashes(19), "", "Name             : Smith & Jones",
                  "Address          : 2 Mill Lane", Blanks(15) + "Leeds",
                  "Postcode          : LS3 3CC",
                  "Partnership was involved in trade/profession in the tax year",
                  "Telephone         : 0113 4960004", "Agent's phone    : 0113 4960005",
                  "Capacity signing  : Executor", "Some figures are provisional",
                  "Tax reference     : 12345 67890", "Tax inspector     : Leeds 4",
                  "Tax office address: Tax Office", Blanks(20) + "Leeds",
                  "Date of issue     : 06/04/2001", "Tax office phone  : 0113 4960003",
                  "Official use      : ", "", "Additional information", Dashes(22), "A note",
                  ""}) +
                ReportText(p.Trades[1]) + ReportText(p.Partners[1]) +
                ReportText(p.ChargeableAssets) + ReportText(p.Property) +
                ReportText(p.Foreign) + ReportText(p.Savings));
}

// Sets only some of the amounts and gives each a different value, so a figure printed beside the
// wrong label is noticed. Amounts left alone must still print, as 0.00.
TEST_F(PartnershipExport, APartner) {
  TPartner partner;
  partner.PartnerName = "Ann Smith";
  partner.Address = {"1 High Street", "Leeds"};
  partner.Postcode = "LS1 1AA";
  partner.TaxReference = "1234567890";
  partner.NINumber = "AB123456C";
  partner.DateAppointed = "06/05/2000";
  partner.ShareOfDisposalOfChargeableAssets = 1250;
  partner.PartnersPCShareOfIncome = 50;
  partner.TaxedSavingsAtLowerRate = 10.5;
  partner.ForeignTaxPaid = 3;
  partner.UntaxedUKSavings = 20;
  partner.IncomeFromOffshoreFunds = 4;
  // A loss keeps its minus sign in the combined profit/loss line: -5 becomes -5.00.
  partner.ProfitLossOnPropertyInUK = -5;
  partner.ReturnPeriodBegins = "06/04/2000";
  partner.ReturnPeriodEnds = "05/04/2001";
  partner.LossOnForeignLetProperty = 7.25;
  // Several details differ from the root report and must be kept: a blank line separates the
  // address from the postcode, the "Partners % share income" label runs straight into its number,
  // and the two period dates share one line. "Date left" is never set and still prints its label.
  EXPECT_EQ(ReportText(partner),
            CrLf({"PARTNER DETAILS",
                  "===============",
                  "",
                  "Name              : Ann Smith",
                  "Address           : 1 High Street",
                  Blanks(15) + "Leeds",
                  "",
                  "Postcode          : LS1 1AA",
                  "Tax reference     : 1234567890",
                  "NI Number         : AB123456C",
                  "Date appointed    : 06/05/2000",
                  "Date left         : ",
                  "Share of proceeds from disposal of chargeable assets: 1250.00",
                  "",
                  "Partners % share income50.00",
                  "",
                  "TAXED INCOME FOR TAX YEAR",
                  Dashes(25),
                  "Taxed savings at 10%               : 10.50",
                  "Taxed savings at 20%               : 0.00",
                  "Other taxed income                 : 0.00",
                  "UK income tax                      : 0.00",
                  "UK tax credits                     : 0.00",
                  "UK notional income tax             : 0.00",
                  "Foreign tax paid or treated as paid: 3.00",
                  "UNTAXED INCOME FOR RETURN PERIOD",
                  Dashes(32),
                  "Period 06/04/2000  to  05/04/2001",
                  "Untaxed UK savings                 : 20.00",
                  "Untaxed foreign savings            : 0.00",
                  "Foreign dividends                  : 0.00",
                  "Other untaxed UK income            : 0.00",
                  "Loss from other untaxed UK income  : 0.00",
                  "Other untaxed foreign income       : 0.00",
                  "Income from offshore funds         : 4.00",
                  "Profit/loss on land/property (UK)  : -5.00",
                  "Profit on furn. holiday lets (UK)  : 0.00",
                  "Loss on furn. holiday lets (UK)    : 0.00",
                  "Loss on foreign let property       : 7.25"}));

  // Without an address the empty line after it stays.
  partner.Address.Clear();
  // The searched text is one unbroken run, so it also proves that the "Address" label line
  // disappears: the name is followed by exactly one blank line and then the postcode.
  EXPECT_NE(ReportText(partner).find(CrLf({"Name              : Ann Smith", "",
                                           "Postcode          : LS1 1AA"})),
            std::string::npos);
}

// Compares a default-built block in full, then checks only the two places that change once
// additional information and a property are filled in.
TEST_F(PartnershipExport, ANewForeignBlock) {
  // One blank table row up to its second amount: a name column of 15, then two amounts that each
  // take a separating blank and 11 columns, 7 of them blank before 0.00. That makes 15 + 12 + 12 =
  // 39 columns.
  const std::string zeros = Blanks(15) + " " + Blanks(7) + "0.00 " + Blanks(7) + "0.00";
  const std::string dashes = "--------------- ----------  ----------- -----------";
  // The trailing 25 blanks are part of the line. They bring it to 16 + 10 + 25 = 51 columns, the
  // same as a full row: 39 for zeros plus 12 for the third column.
  const std::string beforeTax = Blanks(16) + "before tax" + Blanks(25);
  // Builds one complete table with its single blank row. The rule under the title takes its length
  // from the title, so both tables of this kind can share the code.
  const auto withUKTax = [&](const std::string& title) {
    return CrLf({title, Dashes(title.size()), "",
                 "Country         Amount      UK tax      Foreign tax", beforeTax, dashes,
                 zeros + " " + Blanks(7) + "0.00", ""});
  };
  // Same frame, but the third column is the Unremittable flag, printed as the word false with
  // blanks after it, where the other kind of table has a third amount.
  const auto noUKTax = [&](const std::string& title) {
    return CrLf({title, Dashes(title.size()), "",
                 "Country         Amount      Foreign tax Unremittable", beforeTax, dashes,
                 zeros + " false      ", ""});
  };
  // The extra CrLf({""}) between the two pairs of tables is a blank line that stays even when
  // there is no additional information to print there. Empty dates leave "Return period =  - "
  // with its separators, and the report ends right after the rule of FOREIGN PROPERTY.
  EXPECT_EQ(ReportText(TPForeign()),
            CrLf({"PARTNERSHIP FOREIGN INCOME DETAILS", Dashes(34), ""}) +
                withUKTax("FOREIGN INCOME UK TAX INTEREST AND OTHER SAVINGS INCOME") +
                withUKTax("FOREIGN INCOME UK TAX DIVIDENDS") + CrLf({""}) +
                noUKTax("FOREIGN INCOME NO UK TAX INTEREST AND OTHER SAVINGS INCOME") +
                noUKTax("FOREIGN INCOME NO UK TAX DIVIDENDS") +
                CrLf({"Return period =  - ", "Chargeable premiums:", "Country : ",
                      "Amount before tax : 0.00", "Foreign tax       : 0.00", "",
                      "Disposal of offshore funds : 0.00", "", "FOREIGN PROPERTY",
                      Dashes(16)}));

  TPForeign foreign;
  foreign.AdditionalInformation = {"First", "Second"};
  // Current() on a new list is its blank first item, so this gives a name to the existing property
  // and adds none.
  foreign.Properties.Current().Name = "Not exported";
  const std::string text = ReportText(foreign);
  // The run ends with the title of the first table without UK tax, which fixes the position of the
  // information: after the tables with UK tax and before those without.
  EXPECT_NE(text.find(CrLf({"", "Additional information", Dashes(22), "First", "Second", "",
                            "FOREIGN INCOME NO UK TAX INTEREST AND OTHER SAVINGS INCOME"})),
            std::string::npos);
  // The property section consists of a heading only; even a named property contributes no text.
  EXPECT_EQ(text.find("Not exported"), std::string::npos);
}

TEST_F(PartnershipExport, PropertyAndAssets) {
  TPartnershipProperty property;
  property.ReturnPeriodBegins = "06/04/2000";
  property.ReturnPeriodEnds = "05/04/2001";
  // Walks an array of pointers to members and stores slot number plus one, so each printed amount
  // tells which slot it came from. Rent/rates of the holiday lets prints 3.00 and is therefore the
  // slot at index 2.
  for (std::size_t i = 0; i < std::size(PartnershipPropertyAmounts); ++i)
    property.*PartnershipPropertyAmounts[i] = double(i + 1);
  // The literal is split because a hex escape takes in every hex digit that follows it; unsplit,
  // the 1 and 5 of 15,000 would become part of the escape. The pound sign is a single byte here,
  // as in Latin-1, not a UTF-8 pair.
  const std::string expenses = "Expenses total if income < \xA3" "15,000       : ";
  // The Expenses and Adjustments headings occur twice, first for holiday lets and then for other
  // property, and only the numbers tell the two sets apart: repairs are 4.00 in the first and
  // 18.00 in the second. Print order is not slot order throughout, since pooled expenses, index
  // 26, shows 27.00 between 15.00 and 16.00.
  EXPECT_EQ(ReportText(property),
            CrLf({"Partnership Property", Dashes(20),
                  "Return period\t\t\t: 06/04/2000 - 05/04/2001",
                  "Total income from furnished holiday lets : 1.00", "",
                  "Expenses", Dashes(8), expenses + "2.00", "",
                  "Rent/rates      : 3.00", "Repairs         : 4.00",
                  "Finance charges : 5.00", "Legal costs     : 6.00",
                  "Services costs  : 7.00", "Other expenses  : 8.00", "",
                  "Adjustments", Dashes(11), "Private use       : 9.00",
                  "Balancing charges : 10.00", "Capital allowances: 11.00", "",
                  "Other property income", Dashes(21), "",
                  "Rents and other income : 12.00", "Chargeable premiums    : 13.00",
                  "Reverse premiums       : 14.00", "Tax deducted           : 15.00",
                  "Pooled expenses        : 27.00", "",
                  "Expenses", Dashes(8), expenses + "16.00", "",
                  "Rent/rates      : 17.00", "Repairs         : 18.00",
                  "Finance charges : 19.00", "Legal costs     : 20.00",
                  "Services costs  : 21.00", "Other expenses  : 22.00", "",
                  "Adjustments", Dashes(11), "Private use              : 23.00",
                  "Balancing charges        : 24.00", "Capital allowances       : 25.00",
                  "Wear and tear            : 26.00", ""}));

  TPCGTAssetList assets;
  TPCGTAsset& shares = assets.Add();
  shares.Description = "Shares in Acme";
  shares.QuotedShares = 1;
  shares.DisposalProceeds = 1500;
  shares.FurtherInformation = {"Valued at 31/03/1982", "by the district valuer", "at 1,200"};
  // Further information puts its first line beside the label and indents the others by 15. The
  // blank asset has none and therefore prints no such label at all.
  EXPECT_EQ(ReportText(assets),
            CrLf({"", "Capital gains on assets", Dashes(23),
                  // The blank asset is shown too.
                  "Description  \t\t\t: ", "Quoted shares\t\t\t: false",
                  "Disposal proceeds\t\t: 0.00", "",
                  "Description  \t\t\t: Shares in Acme", "Quoted shares\t\t\t: true",
                  "Disposal proceeds\t\t: 1500.00",
                  "Further information   : Valued at 31/03/1982",
                  Blanks(15) + "by the district valuer", Blanks(15) + "at 1,200", ""}));
}

TEST_F(PartnershipExport, ANewSavingsBlock) {
  // Matches the %-32s name column of the headings, so a blank row can be written as this padding
  // followed by its amounts.
  const std::string name = Blanks(32);
  const std::string nameAndAccount = name + " " + name;
  // Headings go through Format with the same widths as the columns, because their trailing blanks
  // count: "Dividend" is padded to 14. A width is only a minimum, so "Interest after tax" keeps
  // all 18 characters. Rule lengths are given as numbers and not taken from the titles, since the
  // two can differ: the first title has 27 characters and its rule 26.
  EXPECT_EQ(
      ReportText(TPSavings()),
      CrLf({"PARTNERSHIP SAVINGS DETAILS", Dashes(26), "",
            "DIVIDENDS DETAILS", Dashes(17), "",
            "Non-qualifying distributions : 0.00", "Loans written off            : 0.00", "",
            "DIVIDEND AND OTHER QUALIFYING DISTRIBUTIONS FROM UK COMPANIES", Dashes(61), "",
            Format("%-32s %-14s", "Company", "Dividend"),
            Format("%-32s %-14s", "-------", "--------"),
            name + "     0.00",
            "Total entered                : 0.00", "",
            "SCRIP DIVIDENDS FROM UK COMPANIES", Dashes(33), "",
            Format("%-32s %-14s %-14s", "Company", "Dividend", "Notional tax"),
            Format("%-32s %-14s %-14s", "-------", "--------", "------------"),
            name + "     0.00" + Blanks(15) + "0.00",
            "Total entered                : 0.00", "",
            "UNIT TRUSTS DETAILS", Dashes(19), "",
            "UK dividends", Dashes(12), "",
            Format("%-32s %-14s", "Name", "Dividend"),
            Format("%-32s %-14s", "----", "--------"),
            name + "     0.00", "",
            "Interest income", Dashes(15), "",
            Format("%-32s %-14s %-14s", "Name", "Amount after tax", "Tax deducted"),
            Format("%-32s %-14s %-14s", "----", "----------------", "------------"),
            name + Blanks(13) + "0.00" + Blanks(9) + "0.00", "",
            "PARTNERSHIP INTEREST DETAILS", Dashes(28), "",
            "Interest where tax has been deducted", Dashes(36), "",
            Format("%-32s %-32s %-14s", "Name", "Account", "Interest after tax"),
            Format("%-32s %-32s %-14s", "----", "-------", "------------------"),
            nameAndAccount + "       0.00", "",
            "National Savings FIRST Option and Fixed Rate Savings Bonds: 0.00", "",
            "Other investment income with tax deducted", Dashes(41),
            Format("%-32s %-14s  %-14s  %-14s", "Source", "      Net     ", "     Tax      ",
                   "    Gross     "),
            Format("%-32s %-14s  %-14s  %-14s", "------", Dashes(14), Dashes(14), Dashes(14)),
            name + "       0.00       0.00       0.00", "",
            "Interest where no tax has been deducted", Dashes(39), "",
            "Return period begins  and ends ", "",
            // The first rule is shorter than its title.
            "Bank and building society interest paid gross", Dashes(39),
            Format("%-32s %-32s %-14s", "Name", "Account", "Gross amount"),
            Format("%-32s %-32s %-14s", "----", "-------", "------------"),
            nameAndAccount + "       0.00", "",
            "National Savings interest paid gross", Dashes(36),
            Format("%-32s %-32s %-14s", "Name", "Account", "Gross amount"),
            Format("%-32s %-32s %-14s", "----", "-------", "------------"),
            nameAndAccount + "       0.00", "",
            "Other savings income paid gross", Dashes(31),
            Format("%-32s %-32s %-14s", "Name", "Account", "Gross amount"),
            Format("%-32s %-32s %-14s", "----", "-------", "------------"),
            nameAndAccount + "       0.00", "",
            "PARTNERSHIP OTHER INCOME DETAILS", Dashes(31), "",
            Format("%-32s  %-14s  %-14s  %-14s", "Name", "Amount  after  tax",
                   "   Tax deducted   ", "Amount before tax "),
            Format("%-32s  %-14s  %-14s  %-14s", "----", Dashes(18), Dashes(18), Dashes(18)),
            name + "       0.00       0.00       0.00", "",
            "Return period begins  and ends ", "Profit : 0.00", "Loss   : 0.00", "", ""}));
}
