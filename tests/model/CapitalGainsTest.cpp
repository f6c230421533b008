/*
 * Checks the stored form of the capital gains section and the behaviour of its assets. The loading
 * tests read a fixture with LoadRecord, look at the fields and compare the SavedRecord bytes, for
 * the current layout and for version 6. The rest fill assets by hand to test Assign, Clear and the
 * section's totals. Running through these is a split between an asset's stored fields and its
 * working fields, which are not saved and which both Assign and Clear set to zero.
 */
#include "DocumentText.h"

#include "model/CapitalGains.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture object, and with it a Restore of its own.
class CapitalGains : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

// Works on its own copy of the bytes and puts the lines ahead of the first place where the marker
// is found. The marker must be present: otherwise find gives npos and insert throws
// std::out_of_range.
std::string Inserted(std::string bytes, const std::string& before, const std::string& lines) {
  bytes.insert(bytes.find(before), lines);
  return bytes;
}

// Gives the seven working fields values other than zero, so that a later zero proves they were
// reset. ExpectWorkingFieldsZero checks the same seven, so the two functions must be kept in step.
void SetWorkingFields(TCGTAsset& a) {
  a.TaperPercentage = 85;
  a.TaperedGain = 3000;
  a.CurrentYearLossesSetOff = 1;
  a.IncomeLossesSetOff = 2;
  a.BroughtForwardLossesSetOff = 3;
  a.PreSALossesSetOff = 4;
  a.SplitPart = 1;
}

// An asset with something other than its cleared value in every field.
void Fill(TCGTAsset& a) {
  a.Tag = "[Sold Asset]";
  a.SpareFlag = 5;
  a.Description = "100 shares in Widget plc";
  a.Estimated = 1;
  a.AssetKind = 1;
  a.FurtherInfo = {"Bought in two lots", "Sold in one"};
  a.EstimateReason = {"Valued at 31 March 1982"};
  a.CG34Submitted = 2;
  a.PurchaserConnected = 3;
  a.ConnectionNature = {"Brother"};
  a.BusinessAsset = 4;
  a.PrivateUsePercent = 25;
  a.ReliefsClaimed = 1;
  a.ReliefType = {"Gift relief"};
  a.SpareAmount = 9.99;
  a.DisposalProceeds = 12000;
  a.AcquisitionDate = "15/03/1982";
  a.DisposalDate = "10/10/2000";
  a.GainOrLoss = 4500.5;
  a.InitialValue = 6000;
  a.AcquiredBefore1982 = 1;
  a.AllowableExpenses.Current().DateIncurred = "15/03/1982";
  // The asset already has one expense row, so this fills it and the two Add calls below bring the
  // count to three, the number the Assign and Clear tests expect.
  a.AllowableExpenses.Current().Amount = 150;
  a.AllowableExpenses.Add().Amount = 275.25;
  a.AllowableExpenses.Add().SpareFlag = 6;
  a.PropertyAddress = {"Rose Cottage"};
  a.CloggedLoss = 1;
  a.CloggedLossUsed = 812.4;
  // Set as well, so that Assign has something it must leave behind and Clear something to reset.
  SetWorkingFields(a);
}

void ExpectWorkingFieldsZero(const TCGTAsset& a) {
  EXPECT_EQ(a.TaperPercentage, 0);
  EXPECT_EQ(a.TaperedGain, 0);
  EXPECT_EQ(a.CurrentYearLossesSetOff, 0);
  EXPECT_EQ(a.IncomeLossesSetOff, 0);
  EXPECT_EQ(a.BroughtForwardLossesSetOff, 0);
  EXPECT_EQ(a.PreSALossesSetOff, 0);
  EXPECT_EQ(a.SplitPart, 0);
}

}  // namespace

TEST_F(CapitalGains, EveryLineIsReadIntoItsFieldAndSavedBack) {
  const std::string bytes = Fixture("capital-gains.tax");
  TCapitalGains g;
  ASSERT_TRUE(LoadRecord(g, bytes));
  EXPECT_EQ(g.OnlyMainResidence, 1);
  EXPECT_EQ(g.OtherAssetsOverLimit, 2);
  EXPECT_EQ(g.GainsOverExemption, 3);
  EXPECT_EQ(g.OffshoreTrustLiability, 123.45);
  EXPECT_EQ(g.SpareAmount1, 1.11);
  EXPECT_EQ(g.SpareAmount2, 2.22);

  // Fatal, because both assets are indexed below.
  ASSERT_EQ(g.Assets.Count(), 2);
  EXPECT_EQ(g.Assets.CurrentIndex, 0);
  const TCGTAsset& a = g.Assets[0];
  EXPECT_EQ(a.SpareFlag, 5);
  EXPECT_EQ(a.Description, "100 shares in Widget plc");
  EXPECT_EQ(a.Estimated, 1);
  EXPECT_EQ(a.AssetKind, 1);
  EXPECT_EQ(a.FurtherInfo, (TStringList{"Bought in two lots", "Sold in one"}));
  EXPECT_EQ(a.EstimateReason, (TStringList{"Valued at 31 March 1982"}));
  EXPECT_EQ(a.CG34Submitted, 2);
  EXPECT_EQ(a.PurchaserConnected, 3);
  EXPECT_EQ(a.ConnectionNature, (TStringList{"Brother"}));
  EXPECT_EQ(a.BusinessAsset, 4);
  EXPECT_EQ(a.PrivateUsePercent, 25);
  EXPECT_EQ(a.ReliefsClaimed, 1);
  EXPECT_EQ(a.ReliefType, (TStringList{"Gift relief"}));
  EXPECT_EQ(a.SpareAmount, 9.99);
  EXPECT_EQ(a.DisposalProceeds, 12000);
  EXPECT_EQ(a.AcquisitionDate, "15/03/1982");
  EXPECT_EQ(a.DisposalDate, "10/10/2000");
  EXPECT_EQ(a.GainOrLoss, 4500.5);
  EXPECT_EQ(a.InitialValue, 6000);
  EXPECT_EQ(a.AcquiredBefore1982, 0);  // the disposals page sets it, never the file
  ASSERT_EQ(a.AllowableExpenses.Count(), 2);
  EXPECT_EQ(a.AllowableExpenses[0].SpareFlag, 6);
  EXPECT_EQ(a.AllowableExpenses[0].DateIncurred, "15/03/1982");
  EXPECT_EQ(a.AllowableExpenses[0].Amount, 150);
  EXPECT_EQ(a.AllowableExpenses[1].Amount, 275.25);
  EXPECT_TRUE(a.PropertyAddress.Empty());  // the empty-text marker reads as no lines
  EXPECT_EQ(a.CloggedLoss, 1);
  EXPECT_EQ(a.CloggedLossUsed, 812.4);
  EXPECT_EQ(g.Assets[1].PropertyAddress, (TStringList{"Rose Cottage", "Lower Lane"}));
  // A loss is held as a negative number in the same field that holds a gain.
  EXPECT_EQ(g.Assets[1].GainOrLoss, -1500);

  const TCGTLoss& l = g.Losses;
  EXPECT_EQ(l.PostSALossesBroughtForward, 3000);
  EXPECT_EQ(l.PreSALossesBroughtForward, 1500);
  EXPECT_EQ(l.UsedAgainstEarlierGains, 250);
  EXPECT_EQ(l.UsedAgainstIncome, 400);
  EXPECT_EQ(l.UsedAgainstIncomeLastYear, 350);
  EXPECT_EQ(l.IncomeLossesAgainstGains, 125);
  EXPECT_EQ(l.AdditionalInfo, (TStringList{"Losses agreed with the tax office"}));
  ASSERT_EQ(l.CloggedLosses.Count(), 2);
  EXPECT_EQ(l.CloggedLosses[0].BroughtForward, 900);
  EXPECT_EQ(l.CloggedLosses[0].UsedThisYear, 812.4);
  EXPECT_EQ(l.CloggedLosses[1].BroughtForward, 450);

  ASSERT_EQ(g.AttributedGains.Count(), 2);
  EXPECT_EQ(g.AttributedGains[0].SpareFlag, 7);
  EXPECT_EQ(g.AttributedGains[0].Name, "Offshore Trust One");
  EXPECT_EQ(g.AttributedGains[0].Amount, 2000);
  EXPECT_EQ(g.AdditionalInfo, (TStringList{"Gains from two trusts"}));
  EXPECT_EQ(g.AttributedGainsUK, 1750);
  EXPECT_EQ(g.AttributedGainsNonUK, 2250);

  // Byte equality also covers the lines that have no check of their own above, such as the rest of
  // the second asset.
  EXPECT_EQ(SavedRecord(g), bytes);
}

TEST_F(CapitalGains, AVersion6SectionLacksTheCloggedLossLinesAndIsSavedWithThem) {
  const std::string old = Fixture("capital-gains-version-6.tax");
  TCapitalGains g;
  ASSERT_TRUE(LoadRecord(g, old, 6.0));
  for (const auto& asset : g.Assets) {
    EXPECT_EQ(asset->CloggedLoss, 0);
    EXPECT_EQ(asset->CloggedLossUsed, 0);
  }
  EXPECT_EQ(g.Assets[1].PropertyAddress, (TStringList{"Rose Cottage", "Lower Lane"}));
  // The older layout has no clogged-loss list, yet the record keeps its one blank row, and that
  // row is what gets saved below.
  ASSERT_EQ(g.Losses.CloggedLosses.Count(), 1);
  EXPECT_EQ(g.Losses.CloggedLosses[0].BroughtForward, 0);
  EXPECT_EQ(g.Losses.AdditionalInfo, (TStringList{"Losses agreed with the tax office"}));
  EXPECT_EQ(g.AttributedGainsNonUK, 2250);

  // Each asset gains its two clogged-loss lines after its address, the losses
  // their list of one blank row.
  std::string expected = Inserted(old, "[Asset]\r\n0\r\nHoliday cottage", CrLf({"0", "0.00"}));
  // The second asset's address is the last thing before this tag, so its two lines go here. For
  // the first asset the marker above includes the second one's description, since "[Asset]" alone
  // would match the first asset.
  expected = Inserted(expected, "[Capital Losses]", CrLf({"0", "0.00"}));
  // The 2 in the marker is the line that counts the attributed gains. The new list belongs to the
  // losses, so it must end before that count. It consists of its own count of 1, a tag and two
  // amounts.
  expected = Inserted(expected, "2\r\n[Attributed Gain]",
                      CrLf({"1", "[CloggedLoss]", "0.00", "0.00"}));
  EXPECT_EQ(SavedRecord(g), expected);
}

// The target starts with working fields set and an extra expense row, so the test shows that
// Assign replaces what was there and does not merely add to it.
TEST_F(CapitalGains, AssignMakesADeepCopyWithTheWorkingFieldsZero) {
  TCGTAsset source;
  Fill(source);
  TCGTAsset copy;  // cleared, so every stored field it copies shows
  SetWorkingFields(copy);
  // Leaves two rows on the target. If Assign appended, the count checked below would be 5 and not
  // 3.
  copy.AllowableExpenses.Add().Amount = 1;
  copy.Assign(source);

  // Equal bytes cover the stored fields at once. The source still has its working fields set while
  // the copy's are zero, so this also shows that they are not written.
  EXPECT_EQ(SavedRecord(copy), SavedRecord(source));
  // Needs a check of its own: this field is copied but is not part of the saved bytes.
  EXPECT_EQ(copy.AcquiredBefore1982, 1);
  ExpectWorkingFieldsZero(copy);
  ASSERT_EQ(copy.AllowableExpenses.Count(), 3);
  EXPECT_EQ(copy.AllowableExpenses.CurrentIndex, 0);

  // Changing the copy's rows and texts must leave the source as it was, which would fail if the
  // two shared their lists.
  copy.AllowableExpenses[1].Amount = 999;
  copy.FurtherInfo.Add("Only on the copy");
  copy.Description = "Changed";
  EXPECT_EQ(source.AllowableExpenses[1].Amount, 275.25);
  EXPECT_EQ(source.FurtherInfo, (TStringList{"Bought in two lots", "Sold in one"}));
  EXPECT_EQ(source.Description, "100 shares in Widget plc");
  EXPECT_EQ(source.TaperedGain, 3000);  // the source keeps its working fields

  TCGTAsset empty;
  // A new asset has one blank expense row, so it is removed to make the source's list truly empty.
  // Assign must then empty the target's list too, without leaving a blank row.
  empty.AllowableExpenses.Clear();
  copy.Assign(empty);
  EXPECT_EQ(copy.AllowableExpenses.Count(), 0);
  EXPECT_TRUE(copy.FurtherInfo.Empty());
  EXPECT_TRUE(copy.PropertyAddress.Empty());

  // Assigning an asset to itself must keep its rows and texts, which an Assign that emptied the
  // target before copying would lose. The working fields are still zeroed, so the check that the
  // source kept them has to come earlier.
  source.Assign(source);
  EXPECT_EQ(source.AllowableExpenses.Count(), 3);
  EXPECT_EQ(source.FurtherInfo.Count(), 2);
  ExpectWorkingFieldsZero(source);
}

// Clear resets the asset's own fields but not its list of expenses: the three rows from Fill
// remain. A caller that wants them gone has to clear AllowableExpenses as well.
TEST_F(CapitalGains, ClearZeroesTheWorkingFieldsAndLeavesTheExpenses) {
  TCGTAsset a;
  Fill(a);
  a.Clear();
  ExpectWorkingFieldsZero(a);
  EXPECT_EQ(a.AcquiredBefore1982, 0);
  EXPECT_EQ(a.CloggedLossUsed, 0);
  EXPECT_TRUE(a.FurtherInfo.Empty());
  EXPECT_EQ(a.AllowableExpenses.Count(), 3);
}

// The total is a plain sum in which a negative amount counts, so 1000 and -200 give 800. A claim
// on one asset is enough for AnyReliefClaimed, wherever it stands in the list.
TEST_F(CapitalGains, TotalProceedsAndReliefsOverEveryAsset) {
  struct Case {
    std::vector<std::pair<double, int>> Assets;  // proceeds, reliefs claimed
    double Total;
    bool Relief;
  };
  const Case cases[] = {
      {{}, 0, false},
      {{{0, 0}}, 0, false},  // a new section's one blank asset
      {{{1000, 0}, {2500.5, 0}}, 3500.5, false},
      {{{1000, 0}, {0, 0}, {2500.5, 1}}, 3500.5, true},  // only the last one claims
      {{{1000, 1}, {-200, 0}}, 800, true},
      {{{1000, 2}}, 1000, false},  // only 1 is yes
  };
  for (const auto& c : cases) {
    TCapitalGains g;
    // Drops the blank asset of a new section, so that the first row really tests an empty list and
    // the others hold just their own assets.
    g.Assets.Clear();
    for (const auto& [proceeds, reliefs] : c.Assets) {
      TCGTAsset& a = g.Assets.Add();
      a.DisposalProceeds = proceeds;
      a.ReliefsClaimed = reliefs;
    }
    EXPECT_EQ(g.TotalDisposalProceeds(), c.Total) << c.Assets.size();
    EXPECT_EQ(g.AnyReliefClaimed(), c.Relief) << c.Assets.size();
  }
}
