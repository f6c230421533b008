#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/TConvertError.h"

#include <gtest/gtest.h>

TEST(Numbers, IntegerText) {
  struct Case {
    const char* Text;
    bool Ok;
    int Value;
  };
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

TEST(Numbers, RoundGoesToEvenOnExactHalvesAndTruncDropsTheFraction) {
  struct Case {
    double V;
    std::int64_t Rounded, Truncated;
  };
  const Case cases[] = {
      {0.5, 0, 0},   {1.5, 2, 1},   {2.5, 2, 2},     {3.5, 4, 3},      {-2.5, -2, -2},
      {-3.5, -4, -3}, {2.4999, 2, 2}, {2.5001, 3, 2}, {-0.7, -1, 0},    {1e15 + 0.5, 1000000000000000, 1000000000000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.V), c.Rounded) << c.V;
    EXPECT_EQ(Trunc(c.V), c.Truncated) << c.V;
  }
}
