#include "platform/core/FixedText.h"

#include <gtest/gtest.h>

TEST(FixedText, ExactDecimalHalvesRoundAwayFromZero) {
  struct Case {
    double V;
    int Decimals;
    const char* Text;
  };
  const Case cases[] = {
      {0, 2, "0.00"},
      {1500, 2, "1500.00"},
      {-250.5, 2, "-250.50"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.01"},
      {2.675, 2, "2.68"},
      {0.115, 2, "0.12"},
      {0.994999, 2, "0.99"},
      {9.995, 2, "10.00"},
      {-0.004, 2, "0.00"},
      {12345678.91, 2, "12345678.91"},
      {9999999999.99, 2, "9999999999.99"},
      {1234567890123.45, 2, "1234567890123.45"},
      {1e20, 2, "100000000000000000000.00"},
      {0.5, 0, "1"},
      {33.333333, 4, "33.3333"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.V, c.Decimals), c.Text) << c.V;
  EXPECT_EQ(FormatFixed(1.5, 2, ','), "1,50");
}

TEST(FixedText, MoneyLinesNeverUseExponentsAndStayLoadable) {
  EXPECT_EQ(MoneyToStr(12345678.91), "12345678.91");
  EXPECT_EQ(MoneyToStr(1e12), "1000000000000.00");
  EXPECT_EQ(MoneyToStr(std::numeric_limits<double>::quiet_NaN()), "0.00");
}

TEST(FixedText, MoneyForTheEye) {
  struct Case {
    double V;
    bool ShowZero;
    const char* Text;
  };
  const Case cases[] = {
      {1234.565, false, "\xA3" "1,234.57"},
      {-1234567.5, false, "\xA3" "(1,234,567.50)"},
      {999.999, false, "\xA3" "1,000.00"},
      {9999999999.99, false, "\xA3" "9,999,999,999.99"},
      {0, false, " "},
      {-0.001, false, " "},
      {0, true, "\xA3" "0.00"},
      {12, true, "\xA3" "12.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMoney(c.V, c.ShowZero), c.Text) << c.V;
  // The plain format of some official forms: the same without the pound.
  EXPECT_EQ(FormatPlainMoney(1234.5), "1,234.50");
  EXPECT_EQ(FormatPlainMoney(-1234.5), "(1,234.50)");
  EXPECT_EQ(FormatPlainMoney(-0.001), " ");
}

// A page's total keeps its pence however large, and its sign before the pound.
TEST(FixedText, MoneyOnAPageTotal) {
  const struct {
    double V;
    const char* Text;
  } cases[] = {
      {1234.5, "\xA3" "1,234.50"},
      {-500, "-\xA3" "500.00"},
      {0, "\xA3" "0.00"},
      {-0.001, "\xA3" "0.00"},
      {12345678.91, "\xA3" "12,345,678.91"},
      {-99999999.99, "-\xA3" "99,999,999.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPageMoney(c.V), c.Text) << c.V;
}
