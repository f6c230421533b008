// Dates as day counts from 30/12/1899 (so 06/04/2000 is 36622), and the
// original's lenient conversion of date text.
#pragma once

#include "Clock.h"

#include <string>
#include <string_view>

using TDate = int;

constexpr TDate ZeroDate = 0;  // 30/12/1899

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Years 1 to 9999 only.
bool TryEncodeDate(int year, int month, int day, TDate& date);
TDate EncodeDate(int year, int month, int day);  // TConvertError when invalid
TYmd DecodeDate(TDate date);
TDate TodayDate();  // Today() as a day count

// Day, month and year in the order of the process-wide ShortDateFormat,
// separated by DateSeparator, blanks allowed around each part. Day and month
// have one or two digits; a missing year is this year; a year of one or two
// digits goes through TwoDigitYearCenturyWindow relative to this year.
bool TryStrToDate(std::string_view text, TDate& date);
// The program-wide rule for a year of one or two digits: the window above.
int ExpandTwoDigitYear(int year);
TDate StrToDate(std::string_view text);  // TConvertError when it does not convert

// Formats with the process-wide ShortDateFormat: d, dd, M, MM, yy, yyyy and
// "/" for DateSeparator; other characters stand as they are.
std::string DateToStr(TDate date);
std::string FormatDate(std::string_view format, TDate date);
