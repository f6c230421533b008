#include "platform/core/FixedText.h"
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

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
      {0.05, 2, "0.05"},
      {-0.05, 2, "-0.05"},
      {0.00005, 4, "0.0001"},
      {0.0000499, 4, "0.0000"},
      {99999999.995, 2, "100000000.00"},
      {999999999.99, 2, "999999999.99"},
      {-1234.5600001, 2, "-1234.56"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.V, c.Decimals), c.Text) << c.V;
  EXPECT_EQ(FormatFixed(1.5, 2, ','), "1,50");
}

// A whole number of the last decimal's units, made by dividing by a power of
// ten, is written as exactly those digits, on both sides of the size where
// the quick route gives way to the digit-by-digit one.
TEST(FixedText, WholeUnitsOfTheLastDecimalKeepTheirDigits) {
  std::mt19937_64 random(20010405);
  const double powersOfTen[] = {1, 10, 100, 1000, 10000};
  for (int n = 0; n < 20000; ++n) {
    const int decimals = int(random() % 5);
    const std::uint64_t units = random() % (std::uint64_t(1) << (random() % 44));
    std::string digits = std::to_string(units);
    if (digits.size() <= std::size_t(decimals)) digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - std::size_t(decimals), ".");
    const double v = double(units) / powersOfTen[decimals];
    EXPECT_EQ(FormatFixed(v, decimals), digits) << units << " " << decimals;
    if (units != 0) {
      EXPECT_EQ(FormatFixed(-v, decimals), "-" + digits) << units << " " << decimals;
    }
  }
}

TEST(FixedText, MoneyLinesNeverUseExponentsAndStayLoadable) {
  EXPECT_EQ(MoneyToStr(12345678.91), "12345678.91");
  EXPECT_EQ(MoneyToStr(1e12), "1000000000000.00");
  EXPECT_EQ(MoneyToStr(std::numeric_limits<double>::quiet_NaN()), "0.00");
}

// Near the largest double the 15 digits written may round past it; exactly
// the amounts whose money line reads back are writable.
TEST(FixedText, TheWritableAmountsAreThoseWhoseMoneyLineReadsBack) {
  const double limit = 1.79769313486231e308;
  double v = limit;
  for (int i = 0; i < 30; ++i) v = std::nextafter(v, 0.0);
  for (; v < std::numeric_limits<double>::infinity(); v = std::nextafter(v, HUGE_VAL)) {
    double back = 0;
    const bool readsBack = ParseReal(MoneyToStr(v), '.', back);
    EXPECT_EQ(IsWritableMoney(v), readsBack) << MoneyToStr(v).substr(0, 20);
    EXPECT_EQ(IsWritableMoney(-v), readsBack);
  }
  EXPECT_TRUE(IsWritableMoney(1.79769313486231e308));
  EXPECT_FALSE(IsWritableMoney(std::numeric_limits<double>::max()));
  EXPECT_FALSE(IsWritableMoney(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(IsWritableMoney(12345678.91));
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
