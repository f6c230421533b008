/*
 * Converts between calendar dates and day counts, and between day counts and text. The calendar
 * arithmetic counts from 1970-01-01, and UnixEpochSerial shifts it to the TDate origin. Parsing
 * scans two or three numbers, gives them their roles by the order in ShortDateFormat, expands
 * short years and leaves the range checks to TryEncodeDate; formatting decodes the count and walks
 * the format by runs of like characters. Format, separator and century window are read from
 * FormatSettings() during each call.
 */
#include "DateTime.h"

#include "FormatSettings.h"
#include "Strings.h"
#include "TConvertError.h"

#include <cctype>

namespace {

// Days from 1970-01-01 (proleptic Gregorian); see H. Hinnant's civil calendar.
long DaysFromCivil(long y, long m, long d) {
  // Years start in March here, so the leap day falls last and one formula gives the month offsets.
  // For 06/04/2000, era is 5 and doy and doe are 31 + 5 = 36, giving 730485 + 36 - 719468 = 11053
  // days; adding 25569 makes 36622.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr long UnixEpochSerial = 25569;  // 01/01/1970 counted from 30/12/1899

enum class TDateOrder { DMY, MDY, YMD };

// The first d, m or y in the format decides; a format with none of them counts as month first.
TDateOrder DateOrder() {
  for (const char c : FormatSettings().ShortDateFormat) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'd': return TDateOrder::DMY;
    case 'm': return TDateOrder::MDY;
    case 'y': return TDateOrder::YMD;
    default: break;
    }
  }
  return TDateOrder::MDY;
}

struct TDatePart {
  int Value = 0;
  int Digits = 0;
};

class TDateScanner {
public:
  explicit TDateScanner(std::string_view s) : S(s) {}

  // Leading zeros add to Digits but not to Value, so "0005" has four digits, while "20001" stops
  // after 2000 and leaves the last digit unread.
  bool Number(TDatePart& part) {
    Blanks();
    part = {};
    // The original stops reading digits once the value reaches 1000.
    while (Pos < S.size() && std::isdigit(static_cast<unsigned char>(S[Pos])) &&
           part.Value < 1000) {
      part.Value = part.Value * 10 + (S[Pos++] - '0');
      ++part.Digits;
    }
    return part.Digits > 0;
  }
  bool Char(char c) {
    Blanks();
    if (Pos < S.size() && S[Pos] == c) {
      ++Pos;
      return true;
    }
    return false;
  }
  void Blanks() {
    while (Pos < S.size() && S[Pos] == ' ') ++Pos;
  }
  bool AtEnd() const { return Pos == S.size(); }

private:
  std::string_view S;
  std::size_t Pos = 0;
};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int ExpandTwoDigitYear(int year) {
  const int window = FormatSettings().TwoDigitYearCenturyWindow;
  const int centuryBase = Today().Year - window;
  // With a window of 50 in 2024 the base is 1974: 80 becomes 1980, while 30 becomes 1930, falls
  // below the base and moves to 2030.
  year += centuryBase / 100 * 100;
  if (window > 0 && year < centuryBase) year += 100;
  return year;
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDate& date) {
  // The month must be checked before DaysInMonth, which indexes its table with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  date = TDate(DaysFromCivil(year, month, day) + UnixEpochSerial);
  return true;
}

TDate EncodeDate(int year, int month, int day) {
  TDate date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw TConvertError("Invalid argument to date encode");
  return date;
}

TYmd DecodeDate(TDate date) {
  // The inverse of DaysFromCivil.
  const long z = long(date) - UnixEpochSerial + 719468;
  // Division truncates towards zero, so negative counts are shifted first to round down to the era
  // that holds them.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp + (mp < 10 ? 3 : -9);
  return {int(yoe + era * 400 + (m <= 2)), int(m), int(d)};
}

TDate TodayDate() {
  const TYmd today = Today();
  return EncodeDate(today.Year, today.Month, today.Day);
}

bool TryStrToDate(std::string_view text, TDate& date) {
  const char sep = FormatSettings().DateSeparator;
  TDateScanner scan(text);
  TDatePart p[3];
  if (!scan.Number(p[0]) || !scan.Char(sep) || !scan.Number(p[1])) return false;
  const bool hasYear = scan.Char(sep);
  if (hasYear && !scan.Number(p[2])) return false;
  // One separator after the year is tolerated, as in "6/4/2000/"; "6/4/" has already failed, since
  // its second separator requires a year.
  scan.Char(sep);
  scan.Blanks();
  if (!scan.AtEnd()) return false;

  TDatePart day, month, year;
  switch (DateOrder()) {
  case TDateOrder::DMY: day = p[0], month = p[1], year = p[2]; break;
  case TDateOrder::MDY: month = p[0], day = p[1], year = p[2]; break;
  case TDateOrder::YMD:
    if (hasYear) year = p[0], month = p[1], day = p[2];
    else month = p[0], day = p[1];
    break;
  }
  // Asked only when needed: reading the clock costs more than the parse.
  if (!hasYear) year = {Today().Year, 4};
  if (day.Digits > 2 || month.Digits > 2) return false;
  // The digit count decides, not the value: "05" is expanded but "0005" stays year 5. A missing
  // year was filled in with four digits, so it passes unchanged.
  const int fullYear = year.Digits <= 2 ? ExpandTwoDigitYear(year.Value) : year.Value;
  return TryEncodeDate(fullYear, month.Value, day.Value, date);
}

TDate StrToDate(std::string_view text) {
  TDate date = 0;
  if (!TryStrToDate(text, date))
    throw TConvertError("'" + Excerpt(text) + "' is not a valid date");
  return date;
}

std::string FormatDate(std::string_view format, TDate date) {
  const TYmd ymd = DecodeDate(date);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const char c = char(std::tolower(static_cast<unsigned char>(format[i])));
    std::size_t run = 1;
    while (i + run < format.size() &&
           std::tolower(static_cast<unsigned char>(format[i + run])) == c)
      ++run;
    if (c == 'd') {
      out += run >= 2 ? TwoDigits(ymd.Day) : std::to_string(ymd.Day);
    } else if (c == 'm') {
      out += run >= 2 ? TwoDigits(ymd.Month) : std::to_string(ymd.Month);
    } else if (c == 'y') {
      const std::string year = std::to_string(ymd.Year);
      // Three or more y pad to four digits, so year 800 gives 0800; fewer give the last two
      // digits.
      out += run >= 3 ? std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year
                      : TwoDigits(ymd.Year % 100);
    } else if (c == '/') {
      out.append(run, FormatSettings().DateSeparator);
    } else {
      out.append(format.substr(i, run));
    }
    i += run;
  }
  return out;
}

std::string DateToStr(TDate date) { return FormatDate(FormatSettings().ShortDateFormat, date); }
