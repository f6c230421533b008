/*
 * Checks how a partnership return is read and written as tagged lines, in the newest layout and in
 * older ones that lack later fields. Helpers assemble older input from fixture files and from a
 * freshly saved document; tests load it with an explicit TLayout or through a whole TTaxDocument,
 * then inspect fields or save again and compare bytes. The rest cover a round trip in the newest
 * layout, the blank item written for an emptied list, the tags of nested savings records, and what
 * Clear leaves behind.
 */
#include "DocumentText.h"

#include "model/Globals.h"
#include "model/Partnership.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Partnership : public ::testing::Test {
protected:
  // Being a member, it is built before each test body and destroyed after it, even when an ASSERT
  // ends the body early.
  TFormatSettingsScope Restore;
};

// A partnership return as the older layouts store it: lines 1 to 24 with
// the partners given, and nothing after the interest-paid-net list.
std::string OlderPartnership(const std::string& partners) {
  // A list is stored as its count followed by its items: the "1" that ends the first block counts
  // the trade from the fixture, and the "1" after the partners counts the interest item. The
  // partners text must therefore bring its own count line. Byte \xFF closes a multi-line text, and
  // stands alone when that text is empty.
  return CrLf({"[Partnership]", "Smith & Jones", "2 Mill Lane\xFF", "LS3 3CC", "1", "12345 67890",
               "Leeds 4", "Tax Office\xFF", "06/04/2001", "0113 4960003", "", "1", "11.11",
               "22.22", "0", "0113 4960004", "", "1", "\xFF", "2", "", "1"}) +
         Fixture("trade.tax") + partners +
         CrLf({"1", "[Partnership Interest Paid Net]", "3", "Northern Bank", "12345678", "44.44",
               "55.55", "66.66"});
}

// The fixture's first partner alone.
std::string OnePartner() {
  // The fixture's own count line is dropped by starting at the first tag, and a count of 1 is put
  // in its place. The copy stops just before the second tag. The closing bracket in the search
  // text keeps it from matching "[Partnership]".
  const std::string two = Fixture("partners-old-layout.tax");
  const std::size_t first = two.find("[Partner]");
  return "1\r\n" + two.substr(first, two.find("[Partner]", first + 1) - first);
}

// The 22 lines of a partner that only the newest layout has, as a new
// partner saves them.
std::string NewPartnerLines() {
  // Adds up to 16 amounts, 2 dates and 4 amounts, 22 lines in all. An unset date is saved as
  // blanks around its two slashes, not as an empty line.
  std::vector<std::string> lines(16, "0.00");
  lines.insert(lines.end(), {"  /  /    ", "  /  /    ", "0.00", "0.00", "0.00", "0.00"});
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The lines of the document before its partnership return.
std::string DocumentBeforePartnership() {
  // Saving a new document supplies valid lines for all that precedes the return, so a test can
  // append an older return directly behind them.
  TTaxDocument doc;
  const std::string saved = Saved(doc);
  return saved.substr(0, saved.find("[Partnership]\r\n"));
}

// Collects, in order, each line that begins with a bracket. The input must end with a line break,
// because each step moves to just past the next "\r\n".
std::vector<std::string> TagLines(const std::string& bytes) {
  std::vector<std::string> tags;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (bytes[at] == '[') tags.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return tags;
}

}  // namespace

// Loads two partners in an older layout, checks that the later fields keep their defaults, and
// then checks that saving writes those fields out for both partners.
TEST_F(Partnership, OlderPartnersSkipTheirNewFieldsAndSaveThemAll) {
  const std::string stored = Fixture("partners-old-layout.tax");
  TPartnerList partners;
  ASSERT_TRUE(LoadRecord(partners, stored, TLayout{7, true, true}));
  ASSERT_EQ(partners.Count(), 2);
  const TPartner& ann = partners[0];
  EXPECT_EQ(ann.PartnerName, "Ann Smith");
  EXPECT_EQ(ann.DateAppointed, "06/05/2000");
  EXPECT_EQ(ann.StatementItems[0].TradeIndex, "0");  // an empty line in the file
  EXPECT_EQ(ann.StatementItems[0].PartnershipTradeCharges, 30);
  EXPECT_EQ(ann.ShareOfDisposalOfChargeableAssets, 0);
  EXPECT_EQ(ann.LossOnForeignLetProperty, 0);
  EXPECT_EQ(ann.ReturnPeriodBegins, "");
  EXPECT_EQ(ann.ReturnPeriodEnds, "");
  EXPECT_EQ(partners[1].StatementItems.Count(), 2);
  EXPECT_EQ(partners[1].StatementItems[1].TradeIndex, "1");
  EXPECT_EQ(partners[1].StatementItems[1].Loss, 450);

  // Derives the expected bytes from the stored ones instead of keeping a second fixture. The 4
  // characters replaced are two line breaks, so the empty line between them becomes a line holding
  // "0", the trade index seen above.
  std::string newest = stored;
  newest.replace(newest.find("\r\n\r\n1500.00"), 4, "\r\n0\r\n");
  // Dates come in with a two-digit year and are saved with four digits.
  newest.replace(newest.find("06/05/00"), 8, "06/05/2000");
  // The search for the tag starts at the first partner's name, which skips that partner's own tag
  // and finds the second one. The new lines thus end the first record; the second record's are
  // appended to the end of the text.
  newest.insert(newest.find("[Partner]", newest.find("Ann Smith")), NewPartnerLines());
  newest += NewPartnerLines();
  EXPECT_EQ(SavedRecord(partners), newest);

  // In the newest layout the second partner's tag stands where an amount
  // belongs.
  TPartnerList strict;
  // Written as try and catch because the fields of the error are checked too; ADD_FAILURE covers
  // the case where nothing is thrown.
  try {
    LoadRecord(strict, stored, NewestLayout);
    ADD_FAILURE() << "loaded";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.LineNo, 25);
    EXPECT_NE(e.What.find("invalid numeric format"), std::string::npos) << e.What;
  }
}

// The input ends after the interest list, so under each of these layouts the loader must not ask
// for anything beyond it. Later parts must look like those of a new return: an empty agent's name
// and lists with a single blank item.
TEST_F(Partnership, TheGateLeavesTheNewPartOfTheReturnNew) {
  for (const TLayout layout : {TLayout{6, true, false}, TLayout{7, true, true},
                               TLayout{6, true, true}}) {
    TPartnership p;
    ASSERT_TRUE(LoadRecord(p, OlderPartnership(Fixture("partners-old-layout.tax")), layout))
        << layout.Version;
    EXPECT_EQ(p.PartnershipName, "Smith & Jones");
    EXPECT_EQ(p.Trades[0].Description, "Joinery");
    EXPECT_EQ(p.Partners.Count(), 2);
    EXPECT_EQ(p.ReservedAmount2, 22.22);
    // 66.66 is the last line of the input, so finding it in this field shows that the reader
    // stayed in step to the end.
    EXPECT_EQ(p.InterestPaidNet[0].Reserved2, 66.66);
    EXPECT_EQ(p.Partners[1].ReturnPeriodEnds, "");
    EXPECT_EQ(p.AgentsName, "");
    EXPECT_EQ(p.ChargeableAssets.Count(), 1);
    EXPECT_EQ(p.Savings.Interest.InterestPaidNet.Count(), 1);
  }
}

// No layout is passed in here; the document load has to recognise the older partners itself. The
// input with one partner matters because the line after that partner is the count of the next list
// and not another [Partner] tag.
TEST_F(Partnership, TheDocumentScanLetsOlderPartnerFilesLoad) {
  for (const std::string& partners : {Fixture("partners-old-layout.tax"), OnePartner()}) {
    TTaxDocument doc;
    ASSERT_EQ(LoadBytes(doc, DocumentBeforePartnership() + OlderPartnership(partners)), "");
    // OldPartnerLayout is not part of the document: it is true after the older bytes were loaded
    // and false once the newly saved ones have been, so it describes the latest load only.
    EXPECT_TRUE(OldPartnerLayout);
    EXPECT_EQ(doc.Partnership.Partners[0].PartnerName, "Ann Smith");
    EXPECT_EQ(doc.Partnership.InterestPaidNet[0].BankName, "Northern Bank");
    const std::string saved = Saved(doc);
    TTaxDocument reloaded;
    ASSERT_EQ(LoadBytes(reloaded, saved), "");
    EXPECT_FALSE(OldPartnerLayout);
    EXPECT_EQ(Saved(reloaded), saved);
  }
}

// Comparing saved bytes alone would miss a field that is neither written nor read, so values are
// also checked one by one after loading.
TEST_F(Partnership, EveryFieldSurvivesASaveAndALoad) {
  TPartnership p;
  p.PartnershipName = "Smith & Jones";
  p.Trading = 0;
  p.DateOfIssue = "06/04/2001";
  p.ReservedAmount1 = 1.5;
  p.ReservedAmount2 = -2.5;
  p.Trades.Current().Description = "Joinery";
  p.Trades.Add().Description = "Glazing";
  TPartner& partner = p.Partners.Current();
  partner.PartnerName = "Ann Smith";
  partner.StatementItems.Add().TradeIndex = "1";
  partner.ReturnPeriodEnds = "05/04/2001";
  partner.LossOnForeignLetProperty = 7.25;
  partner.PartnersPCShareOfIncome = 50;
  p.InterestPaidNet.Current().AccountNumber = "12345678";
  p.AgentsName = "Agents & Co";
  p.OnBehalfOfEEIG = 1;
  p.ChargeableAssetsInformation = {"Valued by the district valuer"};
  p.ChargeableAssets.Current().FurtherInformation = {"One", "Two"};
  // Adding 0.25 keeps even slot 0 away from its default of zero, and the value is exact in binary
  // and in two decimals, which allows a plain equality check after the trip through text.
  for (std::size_t i = 0; i < std::size(PartnershipPropertyAmounts); ++i)
    p.Property.*PartnershipPropertyAmounts[i] = double(i) + 0.25;
  p.Foreign.AdditionalInformation = {"Between the lists"};
  p.Foreign.Properties.Current().ForPropAddress = {"Rua 1", "Lisbon"};
  p.Foreign.Properties.Add().Name = "Villa";
  // Add makes the new item the current one, so this sets the losses of "Villa" at index 1.
  p.Foreign.Properties.Current().CurrentYearLosses = 9.5;
  p.Foreign.DividendsNoUKTax.Current().Unremittable = 1;
  p.Savings.Dividends.ReservedAmount3 = 3.5;
  p.Savings.UnitTrusts.ReservedAmount = 4.5;
  p.Savings.Interest.OtherInvestmentIncome.GrossAmountTotal = 5.5;
  p.Savings.Interest.OtherSavingsGross.Current().Amount = 6.5;
  p.Savings.OtherIncome.OILoss = 8.5;

  const std::string saved = SavedRecord(p);
  TPartnership loaded;
  ASSERT_TRUE(LoadRecord(loaded, saved));
  EXPECT_EQ(SavedRecord(loaded), saved);
  EXPECT_EQ(loaded.Trading, 0);
  EXPECT_EQ(loaded.ReservedAmount2, -2.5);
  EXPECT_EQ(loaded.Trades[1].Description, "Glazing");
  EXPECT_EQ(loaded.Partners[0].StatementItems[1].TradeIndex, "1");
  EXPECT_EQ(loaded.Partners[0].ReturnPeriodEnds, "05/04/2001");
  EXPECT_EQ(loaded.Partners[0].LossOnForeignLetProperty, 7.25);
  EXPECT_EQ(loaded.InterestPaidNet[0].AccountNumber, "12345678");
  EXPECT_EQ(loaded.OnBehalfOfEEIG, 1);
  EXPECT_EQ(loaded.ChargeableAssets[0].FurtherInformation, (TStringList{"One", "Two"}));
  for (std::size_t i = 0; i < std::size(PartnershipPropertyAmounts); ++i)
    EXPECT_EQ(loaded.Property.*PartnershipPropertyAmounts[i], double(i) + 0.25) << i;
  EXPECT_EQ(loaded.Foreign.AdditionalInformation, (TStringList{"Between the lists"}));
  EXPECT_EQ(loaded.Foreign.Properties[0].ForPropAddress, (TStringList{"Rua 1", "Lisbon"}));
  EXPECT_EQ(loaded.Foreign.Properties[1].Name, "Villa");
  EXPECT_EQ(loaded.Foreign.Properties[1].CurrentYearLosses, 9.5);
  EXPECT_EQ(loaded.Foreign.DividendsNoUKTax[0].Unremittable, 1);
  EXPECT_EQ(loaded.Savings.Dividends.ReservedAmount3, 3.5);
  EXPECT_EQ(loaded.Savings.UnitTrusts.ReservedAmount, 4.5);
  EXPECT_EQ(loaded.Savings.Interest.OtherInvestmentIncome.GrossAmountTotal, 5.5);
  EXPECT_EQ(loaded.Savings.Interest.OtherSavingsGross[0].Amount, 6.5);
  EXPECT_EQ(loaded.Savings.OtherIncome.OILoss, 8.5);
  // The foreign additional information is stored between the lists with UK
  // tax and those without.
  EXPECT_NE(saved.find("Between the lists\xFF\r\n1\r\n[Foreign Income No UK Tax]"),
            std::string::npos);
}

TEST_F(Partnership, AnEmptiedPartnerListSavesOneBlankPartner) {
  TPartnership p;
  p.Partners.Current().PartnerName = "Ann Smith";
  p.Partners.DeleteCurrent();
  p.Partners.Clear();
  const std::string saved = SavedRecord(p);
  // The list is examined after the save: the saved record itself must end up with one blank
  // partner selected, not only the copy loaded from its bytes.
  ASSERT_EQ(p.Partners.Count(), 1);
  EXPECT_EQ(p.Partners.CurrentIndex, 0);
  EXPECT_EQ(p.Partners.Current().PartnerName, "");

  TPartnership loaded;
  ASSERT_TRUE(LoadRecord(loaded, saved));
  EXPECT_EQ(loaded.Partners.Count(), 1);
  EXPECT_EQ(SavedRecord(loaded), saved);
}

TEST_F(Partnership, SavingsItemsCarryTheirOwnTags) {
  TPSavings savings;
  // The order of tags is the order in which parts are saved, and each new list contributes its one
  // blank item. Three interest-paid-gross tags therefore stand for three lists.
  EXPECT_EQ(TagLines(SavedRecord(savings)),
            (std::vector<std::string>{
                "[Partnership Savings]", "[Partnership Dividends]", "[Partnership Dividend]",
                "[Partnership Dividend]", "[Partnership Unit Trusts]",
                "[Partnership Dividend/Distribution from UK authorised unit trust]",
                "[Partnership Interest Income Unit Trust]", "[Partnership Interest]",
                "[Interest Paid Net]", "[Other Saving]", "[Partnership Interest Paid Gross]",
                "[Partnership Interest Paid Gross]", "[Partnership Interest Paid Gross]",
                "[Partnership Savings Other Income]", "[Partnership Other Income Item]"}));
  // A default-built item has this longer tag, while the net interest item inside the savings block
  // above is saved as "[Interest Paid Net]".
  EXPECT_EQ(TPInterestNet().Tag, "[Partnership Interest Paid Net]");
  EXPECT_EQ(TPartnership().Tag, "[Partnership]");
}

// Clear does not mean the same for each type, so code that reuses an item cannot rely on it for a
// blank one. The gross interest item resets its tag but keeps bank name and amount, the
// other-income item keeps its number, and the dividend resets both tag and number.
TEST_F(Partnership, SomeClearsKeepFields) {
  TPInterestGross gross;
  gross.Tag = "[Read from a file]";
  gross.BankName = "Northern Bank";
  gross.Amount = 12.5;
  gross.Clear();
  EXPECT_EQ(gross.Tag, "[Partnership Interest Paid Gross]");
  EXPECT_EQ(gross.BankName, "Northern Bank");
  EXPECT_EQ(gross.Amount, 12.5);

  TPOtherIncomeItem item;
  item.ItemNumber = 4;
  item.Name = "Royalties";
  item.Clear();
  EXPECT_EQ(item.ItemNumber, 4);
  EXPECT_EQ(item.Name, "");

  TPDividend dividend;
  dividend.ItemNumber = 4;
  dividend.Tag = "[Read from a file]";
  dividend.Clear();
  EXPECT_EQ(dividend.Tag, "[Partnership Dividend]");
  EXPECT_EQ(dividend.ItemNumber, 0);
}
