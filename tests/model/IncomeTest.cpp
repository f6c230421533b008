/*
 * Checks the income section as a whole: the order of its blocks in the file and in the export,
 * what clearing it touches, and how it decides that there is partnership income. The two orders
 * differ on purpose, since the file has other income before property and the export has it after.
 * Reading depends on the file order, so changing it would make saved documents unreadable.
 */
#include "DocumentText.h"

#include "model/Income.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

namespace {

class Income : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

TEST_F(Income, TheFileStoresPropertyAfterOtherIncomeAndTheExportShowsItBefore) {
  TTaxDocument doc;
  doc.Income.Property.RentsAndOtherIncome = 9500;
  doc.Income.OtherIncome.OtherItems.Current().Source = "Royalties";
  const std::string saved = Saved(doc);
  // The line breaks around each tag make the search match a whole line and not the same text
  // inside a value.
  const auto benefits = saved.find("\r\n[Benefits]\r\n");
  const auto pensions = saved.find("\r\n[Pension]\r\n");
  const auto other = saved.find("\r\n[Other Income]\r\n");
  const auto property = saved.find("\r\n[Property]\r\n");
  const auto outgoings = saved.find("\r\n[Outgoings]\r\n");
  EXPECT_LT(saved.find("\r\n[Employment]\r\n"), benefits);
  EXPECT_LT(benefits, pensions);
  EXPECT_LT(pensions, other);
  EXPECT_LT(other, property);
  EXPECT_LT(property, outgoings);

  TTaxDocument reloaded;
  ASSERT_EQ(LoadBytes(reloaded, saved), "");
  EXPECT_EQ(reloaded.Income.Property.RentsAndOtherIncome, 9500);
  EXPECT_EQ(reloaded.Income.OtherIncome.OtherItems.Current().Source, "Royalties");

  const std::string text = ReportText(doc.Income);
  const auto benefitsBlock = text.find("\r\nBENEFITS DETAILS\r\n");
  const auto pensionsBlock = text.find("\r\nPENSION INCOME DETAILS\r\n");
  const auto propertyBlock = text.find("\r\nPROPERTY DETAILS\r\n");
  const auto otherBlock = text.find("\r\nOTHER INCOME DETAILS\r\n");
  EXPECT_LT(text.find("\r\nEMPLOYMENT DETAILS\r\n"), benefitsBlock);
  EXPECT_LT(benefitsBlock, pensionsBlock);
  EXPECT_LT(pensionsBlock, propertyBlock);
  EXPECT_LT(propertyBlock, otherBlock);
  // npos is the largest value of its type, so a missing last block would pass the comparison
  // above. A missing earlier block already fails against the one after it.
  EXPECT_NE(otherBlock, std::string::npos);

  // The blocks the other way round do not read.
  std::string swapped = saved;
  // Both offsets point at the CRLF before a tag, so + 2 starts at the tag itself. With property at
  // 100 and outgoings at 160, the 60 characters from 102 end just before the [Outgoings] tag at
  // 162, and the block keeps its final CRLF.
  const std::string propertyLines = saved.substr(property + 2, outgoings - property);
  // Erasing first is fine for the insert below, because other lies before property and its offset
  // does not move.
  swapped.erase(property + 2, outgoings - property);
  swapped.insert(other + 2, propertyLines);
  TTaxDocument refused;
  EXPECT_THROW(LoadBytes(refused, swapped), TInOutError);
}

// Clearing the section does not reach into its parts: each one keeps its values until it is
// cleared itself.
TEST_F(Income, ClearingTheSectionSetsOnlyItsTag) {
  TIncome income;
  income.Tag = "[Changed]";
  income.Benefits.JobseekersAllowance = 2450;
  income.Pensions.WidowsPension = 3200;
  income.Property.LetJointly = 1;
  income.OtherIncome.LossesUsed = 250;
  income.Clear();
  EXPECT_EQ(income.Tag, "[Income]");
  EXPECT_EQ(income.Benefits.JobseekersAllowance, 2450);
  EXPECT_EQ(income.Pensions.WidowsPension, 3200);
  EXPECT_EQ(income.Property.LetJointly, 1);
  EXPECT_EQ(income.OtherIncome.LossesUsed, 250);
}

TEST_F(Income, ANamedPartnershipShareIsPartnershipIncomeWhateverItsAmounts) {
  TIncome income;
  EXPECT_FALSE(income.HasPartnershipIncome());  // one blank share

  income.Partnerships.Current().ShareOfProfits = 5000;
  // Add makes the new share the current one, so the 5000 stays behind on the first, nameless
  // share.
  income.Partnerships.Add();
  EXPECT_FALSE(income.HasPartnershipIncome());  // amounts without a name

  income.Partnerships.Current().PartnershipName = "Smith & Jones";
  EXPECT_TRUE(income.HasPartnershipIncome());   // the second, with zero amounts
}
