/*
 * Tables of inputs and expected texts for the functions that turn dates, amounts, share numbers,
 * answers and reference numbers into message text. Dates follow the separator in the global format
 * settings, while amounts must ignore the decimal separator there, so tests change those settings
 * on purpose.
 */
#include "filing/core/ValueFormats.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

class ValueFormats : public ::testing::Test {
protected:
  // The tests change the global settings and do not put them back themselves; that is left to this
  // member, which lives as long as one test because each gets a fresh fixture.
  TFormatSettingsScope Restore;
};

TEST_F(ValueFormats, DatesWithTheSeparatorInForce) {
  struct Case {
    char Separator;
    const char* Date;
    const char* Xml;
  };
  // Blank masks, impossible dates such as 31 April and dates with another separator give an empty
  // text. So does 30/12/1899, day zero of the TDateTime count. Single digits are padded, and years
  // to four places.
  const Case cases[] = {
      {'/', "06/04/2000", "2000-04-06"},
      {'/', "29/02/2000", "2000-02-29"},
      {'/', "6/4/2000", "2000-04-06"},
      {'/', "  /  /    ", ""},
      {'/', "30/12/1899", ""},
      {'/', "31/04/2001", ""},
      {'/', "", ""},
      {'/', "not a date", ""},
      {'.', "05.04.2001", "2001-04-05"},
      {'.', "  .  .    ", ""},
      {'.', "05/04/2001", ""},
      {'-', "01-01-0099", "0099-01-01"},
  };
  for (const auto& c : cases) {
    FormatSettings().DateSeparator = c.Separator;
    EXPECT_EQ(XmlDateText(c.Date), c.Xml) << c.Date;
  }
}

TEST_F(ValueFormats, AmountsAlwaysWithAPoint) {
  // A comma is set so that a conversion using the global separator would fail every row.
  FormatSettings().DecimalSeparator = ',';
  struct Case {
    double Amount;
    const char* OrBlank;
    const char* Text;
  };
  // A negative amount that rounds to zero loses its sign: -0.004 gives 0.00. Halves round away
  // from zero, so -2.675 becomes -2.68.
  const Case cases[] = {
      {0, "", "0.00"},
      {-0.0, "", "0.00"},
      {-12.5, "-12.50", "-12.50"},
      {1234567.891, "1234567.89", "1234567.89"},
      {0.004, "0.00", "0.00"},  // not zero, so not blank
      {-0.004, "0.00", "0.00"},
      {0.005, "0.01", "0.01"},
      {1.005, "1.01", "1.01"},  // an exact decimal half goes up, whatever the binary value
      {-2.675, "-2.68", "-2.68"},
      {9999999999.99, "9999999999.99", "9999999999.99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AmountTextOrBlank(c.Amount), c.OrBlank) << c.Amount;
    EXPECT_EQ(AmountText(c.Amount), c.Text) << c.Amount;
  }
}

TEST_F(ValueFormats, WholeNumbersOfShares) {
  struct Case {
    double Number;
    const char* Text;
  };
  // Blank is decided after rounding, unlike for amounts: 0.4 rounds to 0 and gives nothing. Halves
  // go up, 2.5 to 3, not to the even number.
  const Case cases[] = {
      {0, ""}, {0.4, ""}, {0.5, "1"}, {2.5, "3"}, {1500, "1500"}, {1234567, "1234567"}, {-3, "-3"}};
  for (const auto& c : cases) EXPECT_EQ(WholeNumberText(c.Number), c.Text) << c.Number;
}

TEST_F(ValueFormats, Answers) {
  EXPECT_EQ(IntToYN(1), "Y");
  // Only exactly 1 means yes; other non-zero values are no.
  for (const int other : {0, 2, -1}) EXPECT_EQ(IntToYN(other), "N") << other;
  EXPECT_EQ(BoolToYN(true), "Y");
  EXPECT_EQ(BoolToYN(false), "N");
}

TEST_F(ValueFormats, StrippedReferences) {
  struct Case {
    const char* Text;
    const char* Chars;
    const char* Stripped;
  };
  // The second argument is a set of single characters, not a sequence, and a blank stays unless it
  // is in the set.
  const Case cases[] = {
      {"12345 67890", "/- ", "1234567890"}, {"AB/12-34 56 C", "/- ", "AB123456C"},
      {"123/A.45-6 7", "/-. ", "123A4567"}, {"01234\\567-89/0", "\\/-", "01234567890"},
      {"0123 456", "/-", "0123 456"},       {"", "/- ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StripChars(c.Text, c.Chars), c.Stripped) << c.Text;

  std::string text = "aAa";
  // Works in place, removes every match and respects case.
  RemoveChar(text, 'a');
  EXPECT_EQ(text, "A");
}
