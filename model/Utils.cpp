#include "Utils.h"

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TConvertError.h"

#include <utility>

namespace {

constexpr char EndMarker = '\xFF';
constexpr char OldEndMarker = '?';

std::size_t FindNoCase(std::string_view text, std::string_view pattern, std::size_t from) {
  for (std::size_t i = from; i + pattern.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < pattern.size() && UpperCaseChar(text[i + k]) == UpperCaseChar(pattern[k])) ++k;
    if (k == pattern.size()) return i;
  }
  return std::string_view::npos;
}

// The blank date, or its first eight characters, without building it: dates
// are checked for every item of a list at every computation.
bool IsBlankDate(std::string_view text) {
  if (text.size() != 10 && text.size() != 8) return false;
  const char sep = FormatSettings().DateSeparator;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != (i == 2 || i == 5 ? sep : ' ')) return false;
  return true;
}

bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Blanks before digits, as a date field may show a day or month of one digit.
bool ReadDatePart(std::string_view part, int& value) {
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  if (i == part.size()) return false;
  value = 0;
  for (; i < part.size(); ++i) {
    if (!IsDigit(part[i])) return false;
    value = value * 10 + (part[i] - '0');
  }
  return true;
}

// A normalised date: day, separator, month, separator, four-digit year, a day
// there is.
bool IsCalendarDate(std::string_view text) {
  int day = 0, month = 0, year = 0;
  TDate date = 0;
  return text.size() == 10 && ReadDatePart(text.substr(0, 2), day) &&
         ReadDatePart(text.substr(3, 2), month) && ReadDatePart(text.substr(6, 4), year) &&
         TryEncodeDate(year, month, day, date);
}

}  // namespace

const char* const MaritalStatusNames[5] = {"Single", "Married", "Separated", "Divorced", "Widowed"};

std::string MaritalStatusName(int status) {
  return status >= 0 && status < 5 ? MaritalStatusNames[status] : "";
}

std::string BlankDateText() {
  const std::string sep(1, FormatSettings().DateSeparator);
  return "  " + sep + "  " + sep + "    ";
}

bool IsValidDate(std::string_view text) {
  if (text.empty() || IsBlankDate(text)) return false;
  TDate date = 0;
  return TryStrToDate(text, date) && date != ZeroDate;
}

bool IsBlankPicture(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && ((i != 2 && i != 5) || IsLetterOrDigit(text[i]))) return false;
  return true;
}

bool ReadDateLine(std::string_view text, int pivot, std::string& date) {
  const bool blank = IsBlankPicture(text);
  int year = 0;
  if (!blank && !((text.size() == 8 || text.size() == 10) && !IsLetterOrDigit(text[2]) &&
                  !IsLetterOrDigit(text[5]) && ReadDatePart(text.substr(6), year)))
    return false;
  std::string normalised = NormaliseDate(text, pivot);
  if (!blank && !IsCalendarDate(normalised)) return false;
  date = std::move(normalised);
  return true;
}

std::string NormaliseDate(std::string_view text, int pivot) {
  const char sep = FormatSettings().DateSeparator;
  if (text.size() < 6 || IsBlankPicture(text)) return BlankDateText();
  if (text.size() >= 10) {
    std::string date(text);
    date[2] = sep;
    date[5] = sep;
    return date;
  }
  const int yy = StrToInt(text.substr(6, 2));
  const int year = yy < pivot ? 2000 + yy : 1900 + yy;
  return std::string(text.substr(0, 2)) + sep + std::string(text.substr(3, 2)) + sep +
         std::to_string(year);
}

void ReadStringList(TLineReader& in, TStringList& list, double version) {
  const char marker = version < 4 ? OldEndMarker : EndMarker;
  list.Clear();
  for (;;) {
    if (in.AtEof()) in.Fail("the file ends inside a multi-line text");
    std::string line = in.ReadLine();
    const bool last = !line.empty() && line.back() == marker;
    if (last) line.pop_back();
    // The marker alone on the first line is how an empty text is written.
    if (last && line.empty() && list.Empty()) return;
    list.Add(std::move(line));
    if (last) return;
  }
}

void WriteStringList(TLineWriter& out, const TStringList& list) {
  if (list.Empty()) {
    out.WriteLine(std::string(1, EndMarker));
    return;
  }
  const int last = list.Count() - 1;
  for (int i = 0; i < last; ++i) {
    // A line that itself ends in the marker would end the text early when read
    // back; a trailing blank keeps it one line.
    const std::string& line = list[i];
    out.WriteLine(!line.empty() && line.back() == EndMarker ? line + " " : line);
  }
  out.WriteLine(list[last] + EndMarker);
}

double MinDouble(double a, double b) { return a > b ? b : a; }

double MaxDouble(double a, double b) { return a < b ? b : a; }

std::string CopyText(const std::string& text) { return text; }

std::string ReplaceAllNoCase(std::string_view pattern, std::string_view text,
                             std::string_view replacement) {
  std::string result(text);
  if (pattern.empty()) return result;
  const bool onePass = FindNoCase(replacement, pattern, 0) != std::string::npos;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = FindNoCase(result, pattern, from);
    if (at == std::string::npos) return result;
    result.replace(at, pattern.size(), replacement);
    // Restarting from the start finds nothing before here except a match that
    // runs into the replacement, so the search resumes just before it.
    from = onePass ? at + replacement.size()
                   : (at >= pattern.size() - 1 ? at - (pattern.size() - 1) : 0);
  }
}

const char* BoolText(int value) { return value == 1 ? "true" : "false"; }
