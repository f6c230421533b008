/*
 * Checks ReadTypedNumber, which turns typed text into plain text for a number parser and tells
 * through Grouped whether the commas stood at the thousands. Misplaced commas before the decimal
 * point are dropped from Plain all the same, so a caller that wants to refuse them has to look at
 * Grouped.
 */
#include "platform/core/FormatSettings.h"
#include "platform/core/TypedNumber.h"

#include <gtest/gtest.h>

TEST(TypedNumber, BlanksPoundSignAndGroupingCommasGoAndMisplacedCommasAreTold) {
  const struct {
    // The pound sign is a literal of its own because a hex escape takes in all hex digits that
    // follow: "\xA35" would be one oversized character.
    const char* Typed;
    const char* Plain;
    bool Grouped;
  } cases[] = {
      {"1000", "1000", true},
      {"1,000", "1000", true},
      {"25,000.50", "25000.50", true},
      {"\xA3" "1,234.56", "1234.56", true},
      {"  1,234  ", "1234", true},
      {"-\xA3" "5", "-5", true},
      {"\xA3-5", "-5", true},
      {"1,000,000", "1000000", true},
      {"999,999.", "999999.", true},
      {"\xA3", "", true},
      {"", "", true},
      {"1,00", "100", false},
      {"12,34.5", "1234.5", false},
      {"1000,000", "1000000", false},
      {",100", "100", false},
      {"1,", "1", false},
      {"1,,000", "1000", false},
      {"1.000,5", "1.000,5", false},  // no grouping after the point
      {"1,0a0", "10a0", true},  // the characters are judged by whoever reads the plain text
      {"\xA3\xA3" "5", "\xA3" "5", true},
  };
  for (const auto& c : cases) {
    const TTypedNumber number = ReadTypedNumber(c.Typed);
    EXPECT_EQ(number.Plain, c.Plain) << c.Typed;
    EXPECT_EQ(number.Grouped, c.Grouped) << c.Typed;
  }
}

TEST(TypedNumber, ACommaThatIsTheDecimalPointGroupsNothing) {
  TFormatSettingsScope scope;
  FormatSettings().DecimalSeparator = ',';
  // With a point as separator this comma would be misplaced grouping, as in "1,00" above; here it
  // stays in Plain.
  const TTypedNumber number = ReadTypedNumber("\xA3" "12,50");
  EXPECT_EQ(number.Plain, "12,50");
  EXPECT_TRUE(number.Grouped);
}
