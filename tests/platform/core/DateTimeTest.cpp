/*
 * Checks dates held as day numbers, and their conversion to and from text. Text conversion depends
 * on two process-wide things, the format settings and the current date, so the fixture pins today
 * to 17 December 2026 and the expected years follow from that.
 */
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TConvertError.h"

#include <gtest/gtest.h>

TEST(DateTime, DayCountsFrom30December1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2000, 4, 6), 36622);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  const TDate first = EncodeDate(1, 1, 1), last = EncodeDate(9999, 12, 31);
  // A step of 997 days tries about 3,660 dates over the whole range, falling on changing days and
  // months.
  for (TDate d = first; d <= last; d += 997) {
    const TYmd ymd = DecodeDate(d);
    EXPECT_EQ(EncodeDate(ymd.Year, ymd.Month, ymd.Day), d);
  }
  EXPECT_THROW(EncodeDate(2001, 2, 29), TConvertError);
}

class DateText : public ::testing::Test {
protected:
  // Tests below change the process-wide formats without setting them back themselves, so this
  // member must stay in the fixture.
  TFormatSettingsScope Restore;
  TFixedToday Today{{2026, 12, 17}};
};

TEST_F(DateText, LenientConversion) {
  struct Case {
    const char* Text;
    bool Ok;
    TYmd Date;
  };
  // With a window of 90 years, two-digit years run from 1936 to 2035: 36 becomes 1936 and 35
  // becomes 2035.
  const Case cases[] = {
      {"06/04/2000", true, {2000, 4, 6}},
      {"6/4/2000", true, {2000, 4, 6}},
      {" 6 / 4 / 2000 ", true, {2000, 4, 6}},
      {"29/02/2000", true, {2000, 2, 29}},
      {"29/02/2001", false, {}},
      {"5/4", true, {2026, 4, 5}},    // a missing year is this year
      {"5/4/01", true, {2001, 4, 5}},  // 1901 is before 2026 - 90
      {"5/4/36", true, {1936, 4, 5}},
      {"5/4/35", true, {2035, 4, 5}},
      {"5/4/1", true, {2001, 4, 5}},
      {"5/4/0099", true, {99, 4, 5}},  // four digits are taken as written
      {"00/00/0000", false, {}},
      {"005/04/2000", false, {}},
      {"05/004/2000", false, {}},
      {"05/04/20001", false, {}},
      {"05/04/2000x", false, {}},
      {"05-04-2000", false, {}},
      {"  /  /    ", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    TDate date = -1;
    EXPECT_EQ(TryStrToDate(c.Text, date), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_EQ(DecodeDate(date), c.Date) << c.Text;
    }
  }
  EXPECT_THROW(StrToDate("31/04/2001"), TConvertError);
}

TEST_F(DateText, FollowsTheProcessWideFormats) {
  FormatSettings().DateSeparator = '.';
  TDate date = 0;
  EXPECT_TRUE(TryStrToDate("06.04.2000", date));
  EXPECT_FALSE(TryStrToDate("06/04/2000", date));
  EXPECT_EQ(DateToStr(EncodeDate(2001, 1, 5)), "05.01.2001");

  FormatSettings().ShortDateFormat = "MM/dd/yyyy";
  EXPECT_TRUE(TryStrToDate("12.31.2000", date));
  EXPECT_EQ(DecodeDate(date), (TYmd{2000, 12, 31}));
  EXPECT_EQ(DateToStr(EncodeDate(2001, 1, 5)), "01.05.2001");

  // With the window of 90, year 50 would be 1950; with 0 it falls in the current century.
  FormatSettings().TwoDigitYearCenturyWindow = 0;
  EXPECT_TRUE(TryStrToDate("12.31.50", date));
  EXPECT_EQ(DecodeDate(date).Year, 2050);
}

TEST_F(DateText, TodayComesFromTheInjectedClock) {
  EXPECT_EQ(DecodeDate(TodayDate()), (TYmd{2026, 12, 17}));
}
