/*
 * Checks how text becomes whole and real numbers, and how reals become whole numbers. The Try
 * functions report bad text by returning false, StrToInt and StrToFloat throw TConvertError, and
 * StrToIntDef falls back on the default it is given. TryStrToFloat takes its decimal separator
 * from FormatSettings(), while ParseReal is handed one.
 */
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/TConvertError.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

TEST(Numbers, IntegerText) {
  struct Case {
    const char* Text;
    bool Ok;
    int Value;
  };
  // Blanks are accepted before a whole number but not after it, whereas the real parser below
  // takes both. A dollar sign marks hexadecimal: $1F is 16 + 15 = 31. The lowest int is written as
  // -2147483647 - 1 because 2147483648 by itself does not fit an int.
  const Case cases[] = {
      {"0", true, 0},           {"42", true, 42},
      {"-7", true, -7},         {"+7", true, 7},
      {"  12", true, 12},       {"12 ", false, 0},
      {"$1F", true, 31},        {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"99999999999999999999", false, 0},
      {"", false, 0},           {"-", false, 0},
      {"1.5", false, 0},        {"1,000", false, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(TryStrToInt(c.Text, value), c.Ok) << c.Text;
    // What a failed call leaves in value is not laid down here.
    if (c.Ok) {
      EXPECT_EQ(value, c.Value) << c.Text;
    }
  }
  EXPECT_THROW(StrToInt("abc"), TConvertError);
  EXPECT_EQ(StrToIntDef("abc", 5), 5);
}

TEST(Numbers, RealTextUsesTheDecimalSeparator) {
  TFormatSettingsScope restore;
  double v = 0;
  EXPECT_TRUE(TryStrToFloat(" 1500.25 ", v));
  EXPECT_EQ(v, 1500.25);
  EXPECT_TRUE(TryStrToFloat("-2.5E+3", v));
  EXPECT_EQ(v, -2500);
  EXPECT_TRUE(TryStrToFloat(".5", v));
  EXPECT_EQ(v, 0.5);
  EXPECT_FALSE(TryStrToFloat("1,500.25", v));
  EXPECT_FALSE(TryStrToFloat("1e", v));
  EXPECT_FALSE(TryStrToFloat("", v));
  FormatSettings().DecimalSeparator = ',';
  EXPECT_TRUE(TryStrToFloat("3,75", v));
  EXPECT_EQ(v, 3.75);
  EXPECT_FALSE(TryStrToFloat("3.75", v));
  EXPECT_THROW(StrToFloat("x"), TConvertError);
}

// Short amounts are read by a quicker route than long ones; both must give
// the double from_chars gives, to the last bit.
TEST(Numbers, RealTextReadsToTheNearestDoubleByEveryRoute) {
  // Fifteen nines are still exact in a double; sixteen are not and read as 1e16, so the pair
  // stands on either side of that limit.
  std::vector<std::string> tokens = {"0",          "-0",       "0.00",        "-0.00",
                                     "0.1",        "0.3",      "1234.56",     "-1234.56",
                                     "+17.5",      "1.",       ".5",          "999999999999999",
                                     "9999999999999999",       "0.000000000000000000001",
                                     "0.0000000000000000000001", "123456789012.345",
                                     "1.7976931348623157e308", "2.5E-3",      "00000000000000012.5"};
  // The fixed seed gives the same tokens on every run, so a failing one can be met again.
  std::mt19937 random(20010405);
  for (int n = 0; n < 20000; ++n) {
    std::string token = random() % 4 == 0 ? "-" : "";
    const int whole = int(random() % 18), decimals = int(random() % 25);
    for (int i = 0; i < whole; ++i) token += char('0' + random() % 10);
    if (decimals > 0 || whole == 0) token += '.';
    // With whole and decimals both 0 the token is only "." or "-."; the back() test then runs the
    // loop once, so each token has at least one digit.
    for (int i = 0; i < decimals || token.back() == '.' || token.back() == '-'; ++i)
      token += char('0' + random() % 10);
    tokens.push_back(token);
  }
  for (const std::string& token : tokens) {
    double value = 0, expected = 0;
    ASSERT_TRUE(ParseReal(token, '.', value)) << token;
    // from_chars refuses a leading plus, which ParseReal accepts.
    const std::string plain = token[0] == '+' ? token.substr(1) : token;
    std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    // The bits are compared because 0.0 == -0.0 holds, and a lost sign on "-0.00" would otherwise
    // pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << token;
  }
}

TEST(Numbers, RoundGoesToEvenOnExactHalvesAndTruncDropsTheFraction) {
  struct Case {
    double V;
    std::int64_t Rounded, Truncated;
  };
  // Exact halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Trunc goes towards zero,
  // so -0.7 gives 0 where Round gives -1. 1e15 + 0.5 is still exact in a double, so it is a true
  // half too.
  const Case cases[] = {
      {0.5, 0, 0},   {1.5, 2, 1},   {2.5, 2, 2},     {3.5, 4, 3},      {-2.5, -2, -2},
      {-3.5, -4, -3}, {2.4999, 2, 2}, {2.5001, 3, 2}, {-0.7, -1, 0},    {1e15 + 0.5, 1000000000000000, 1000000000000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.V), c.Rounded) << c.V;
    EXPECT_EQ(Trunc(c.V), c.Truncated) << c.V;
  }
}
