/*
 * Pins down the text report of the capital gains section. The first test fills two assets, the
 * losses and the attributed gains and compares the whole report, so the order of the parts, the
 * indents and the blank lines all count. The second works from a nearly empty section and checks
 * the start, one inner stretch and the end, then adds an asset whose answers lack their
 * explanatory text.
 */
#include "DocumentText.h"

#include "model/CapitalGains.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// googletest makes a new fixture for each test, so Restore lives for the length of one test body.
class CapitalGainsExport : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

// The first asset has its optional answers set and the second almost none, so a single report
// shows both the long and the short form of an asset.
TEST_F(CapitalGainsExport, EveryAssetWithItsExpensesThenLossesAndAttributedGains) {
  TCapitalGains g;
  // GainsOverExemption is left unset beside these two answers, so its line about total chargeable
  // gains must not appear. The second test sets it instead.
  g.OnlyMainResidence = 1;
  g.OtherAssetsOverLimit = 1;
  g.OffshoreTrustLiability = 123.45;
  g.SpareAmount1 = 1.11;  // neither spare amount is exported
  // A new section already holds one asset, so the first is filled in place and just the second has
  // to be added.
  TCGTAsset& a = g.Assets.Current();
  a.Description = "100 shares in Widget plc";
  // Prints as "Unquoted shares/securities". An asset whose kind is left as cleared prints "Quoted
  // shares/securities", as the second test shows.
  a.AssetKind = 1;
  a.Estimated = 1;
  // The first entry follows the caption on the same line, and the next is indented by 21 spaces,
  // the length of "Reason for estimate: ", so that the texts line up. The connection and the
  // relief do the same with their own captions.
  a.EstimateReason = {"Valued at 31 March 1982", "by the district valuer"};
  a.CG34Submitted = 1;
  a.PurchaserConnected = 1;
  a.ConnectionNature = {"Brother", "and business partner"};
  a.BusinessAsset = 1;
  a.PrivateUsePercent = 25;
  a.ReliefsClaimed = 1;
  a.ReliefType = {"Gift relief", "rollover relief"};
  a.AcquisitionDate = "15/03/1982";
  a.InitialValue = 6000;
  a.DisposalDate = "10/10/2000";
  a.DisposalProceeds = 12000;
  a.GainOrLoss = 4500.5;
  // Three entries, to show that each line after the first is indented and none is dropped.
  a.FurtherInfo = {"Bought in two lots", "Sold in one", "Third line"};
  const struct {
    const char* Date;
    double Amount;
  } expenses[] = {{"15/03/1982", 150}, {"10/10/2000", 275.25}, {"01/04/2000", 30}};
  // A new asset comes with one blank expense row. Without this call the table would open with an
  // empty date and 0.00 before the three rows added here.
  a.AllowableExpenses.Clear();
  // The dates are deliberately out of order, with October 2000 before April 2000: the report keeps
  // the order in which rows were added and does not sort them.
  for (const auto& e : expenses) {
    TCGTAllowableExpense& expense = a.AllowableExpenses.Add();
    expense.DateIncurred = e.Date;
    expense.Amount = e.Amount;
  }
  // With little more than a description, this asset shows the lines that print regardless: both
  // dates, the amounts at 0.00, and an expense table holding the one blank row that was not
  // cleared.
  TCGTAsset& painting = g.Assets.Add();
  painting.Description = "Painting";
  painting.AssetKind = 5;  // no kind line
  // Each loss gets a different amount, so a figure printed against the wrong caption would show.
  TCGTLoss& l = g.Losses;
  l.PostSALossesBroughtForward = 3000;
  l.PreSALossesBroughtForward = 1500;
  l.UsedAgainstEarlierGains = 250;
  l.UsedAgainstIncome = 400;
  l.UsedAgainstIncomeLastYear = 350;
  l.IncomeLossesAgainstGains = 125;  // not exported, nor the clogged rows
  l.CloggedLosses.Current().BroughtForward = 900;
  l.AdditionalInfo = {"Losses agreed with the tax office"};
  g.AttributedGains.Current().Name = "Offshore Trust One";  // not exported
  // The two totals are fields in their own right and print as given. They are not added up from
  // the list of trusts, whose one row has no amount set.
  g.AttributedGainsUK = 1750;
  g.AttributedGainsNonUK = 2250;
  g.AdditionalInfo = {"Gains from two trusts"};

  // In the expected text \243 is the single byte for the pound sign. An octal escape takes at most
  // three digits, so "\24313,000" reads as that byte followed by 13,000.
  EXPECT_EQ(ReportText(g),
            CrLf({
                  "CAPITAL GAINS DETAILS",
                  "=====================",
                  "",
                  "Disposed of exempt only or main residence",
                  "Disposed of other assets worth more than \24313,000 in total",
                  "Additional liability in respect of offshore trusts : 123.45",
                  "",
                  "Asset details",
                  "-------------",
                  "Description        : 100 shares in Widget plc",
                  "Unquoted shares/securities",
                  "Estimate/valuation used",
                  "Reason for estimate: Valued at 31 March 1982",
                  "                     by the district valuer",
                  "Form CG34 submitted",
                  "Purchaser connected",
                  "Nature of connection: Brother",
                  "                      and business partner",
                  "This is a business asset",
                  "Private use percentage : 25.00",
                  "Reliefs apply - ",
                  "Type of relief: Gift relief",
                  "                rollover relief",
                  "Date of acquisition : 15/03/1982",
                  "Initial value       : 6000.00",
                  "Date of disposal    : 10/10/2000",
                  "Disposal proceeds   : 12000.00",
                  "Gain/loss           : 4500.50",
                  "Additional information : Bought in two lots",
                  "                     Sold in one",
                  "                     Third line",
                  "",
                  "Allowable expenses",
                  "------------------",
                  "Date incurred  Amount      ",
                  "-------------  ------      ",
                  "15/03/1982           150.00",
                  "10/10/2000           275.25",
                  "01/04/2000            30.00",
                  "",
                  "",
                  "Description        : Painting",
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
                  "Unused losses of 1996-1997    : 3000.00",
                  "Unused losses of earlier years: 1500.00",
                  "",
                  "This year's losses",
                  "-------------------",
                  "Used against earlier year's gains: 250.00",
                  "Used against income 1997-1998    : 400.00",
                  "Used against income 1997-1998    : 350.00",
                  "",
                  "Additional information",
                  "----------------------",
                  "Losses agreed with the tax office",
                  "",
                  "ATTRIBUTED GAINS DETAILS",
                  "------------------------",
                  "",
                  "Attributed gains from UK resident trusts    : 1750.00",
                  "Attributed gains from non-UK resident trusts: 2250.00",
                  "Additional information",
                  "----------------------",
                  "Gains from two trusts",
                  ""}));
}

TEST_F(CapitalGainsExport, OptionalLinesAndAnEmptyAssetList) {
  TCapitalGains g;
  g.GainsOverExemption = 1;
  // Removes the blank asset a new section starts with. The "Asset details" heading still prints,
  // and the losses heading follows it directly, with no blank line between.
  g.Assets.Clear();
  // Taken before the asset further down is added, so the three checks on it see the empty list.
  const std::string text = ReportText(g);
  EXPECT_TRUE(text.starts_with(CrLf({"CAPITAL GAINS DETAILS", "=====================", "",
                                     "Total chargeable gains were over \2437,100",
                                     "Additional liability in respect of offshore trusts : 0.00",
                                     "", "Asset details", "-------------",
                                     "CAPITAL LOSSES DETAILS"})));
  // No additional information: the blank line only.
  EXPECT_NE(text.find(CrLf({"Used against income 1997-1998    : 0.00", "", "",
                            "ATTRIBUTED GAINS DETAILS"})),
            std::string::npos);
  // Ending on this line proves that the "Additional information" heading is left out when the
  // section has no such text.
  EXPECT_TRUE(text.ends_with(CrLf({"Attributed gains from non-UK resident trusts: 0.00", ""})));

  // An estimate, a connection or a relief without its text: the answer line alone.
  TCGTAsset& a = g.Assets.Add();
  // The three texts stay empty, so "Reason for estimate", "Nature of connection" and "Type of
  // relief" must not print as bare captions. The expected lines are consecutive, so a stray one
  // between them would break the match.
  a.Estimated = a.PurchaserConnected = a.ReliefsClaimed = 1;
  EXPECT_NE(ReportText(g).find(CrLf({"Description        : ", "Quoted shares/securities",
                                     "Estimate/valuation used", "Purchaser connected",
                                     "Reliefs apply - ", "Date of acquisition : "})),
            std::string::npos);
}
