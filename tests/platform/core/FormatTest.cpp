/*
 * Holds Format to printf-like output for %s, %d and reals with widths, precisions and left
 * alignment, and to throwing TConvertError when a directive and its argument do not fit.
 */
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TConvertError.h"

#include <gtest/gtest.h>

TEST(Format, TheDirectivesTheExportUses) {
  EXPECT_EQ(Format("%-12s|", "Salary"), "Salary      |");
  EXPECT_EQ(Format("%10s|", "abc"), "       abc|");
  EXPECT_EQ(Format("%-3s|", "longer"), "longer|");
  EXPECT_EQ(Format("%.3s", "abcdef"), "abc");
  EXPECT_EQ(Format("%11.2f|", 1234.5), "    1234.50|");
  // At two decimals 0.125 is an exact half and goes away from zero, so -0.125 becomes "-0.13";
  // those five characters are then padded with seven blanks to twelve.
  EXPECT_EQ(Format("%-12.2f|", -0.125), "-0.13       |");
  EXPECT_EQ(Format("%8.2f", 0.125), "    0.13");
  EXPECT_EQ(Format("%8d|", 42), "      42|");
  EXPECT_EQ(Format("%d%%", -5), "-5%");
  // "Tax deducted" has 12 characters, so %-32s adds 20 blanks, and "250.00" in a width of 12 adds
  // 6 more: 26 in all.
  EXPECT_EQ(Format("%-32s%12.2f", "Tax deducted", 250.0),
            "Tax deducted" + std::string(26, ' ') + "250.00");
  EXPECT_EQ(Format("no directives"), "no directives");
}

TEST(Format, UserTextIsOnlyEverAnArgument) {
  // A typed "%s" is data: it is copied, never interpreted.
  EXPECT_EQ(Format("%s", "100%s %d"), "100%s %d");
}

TEST(Format, RealsUseTheDecimalSeparator) {
  TFormatSettingsScope restore;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(Format("%.2f", 2.5), "2,50");
}

TEST(Format, MismatchedOrMissingArgumentsFail) {
  EXPECT_THROW(Format("%d", "text"), TConvertError);
  EXPECT_THROW(Format("%s", 1.5), TConvertError);
  EXPECT_THROW(Format("%s %s", "one"), TConvertError);
  EXPECT_THROW(Format("%x", 1), TConvertError);
}
