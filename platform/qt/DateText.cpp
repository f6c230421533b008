#include "DateText.h"

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Strings.h"

#include <optional>

namespace {

bool AllDigits(std::string_view s) {
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int ToInt(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

std::string Digits(int n, std::size_t width) {
  const std::string text = std::to_string(n);
  return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The text handed on for the blank picture ("") or a real date; nothing for
// anything else.
std::optional<std::string> AcceptedText(std::string_view shown, int epoch) {
  const char sep = FormatSettings().DateSeparator;
  if (shown.size() != 10 || shown[2] != sep || shown[5] != sep) {
    if (Trim(shown).empty()) return "";
    return std::nullopt;
  }
  const std::string day = Trim(shown.substr(0, 2));
  const std::string month = Trim(shown.substr(3, 2));
  const std::string year = Trim(shown.substr(6, 4));
  if (day.empty() && month.empty() && year.empty()) return "";
  if (day.empty() || month.empty() || !AllDigits(day) || !AllDigits(month) || !AllDigits(year))
    return std::nullopt;
  if (year.size() != 2 && year.size() != 4) return std::nullopt;
  const int fullYear = year.size() == 2 ? WidenYear(ToInt(year), epoch) : ToInt(year);
  TDate date = 0;
  if (!TryEncodeDate(fullYear, ToInt(month), ToInt(day), date)) return std::nullopt;
  return Digits(ToInt(day), 2) + sep + Digits(ToInt(month), 2) + sep + Digits(fullYear, 4);
}

}  // namespace

int WidenYear(int twoDigitYear, int epoch) {
  if (epoch == NoFixedEpoch) return ExpandTwoDigitYear(twoDigitYear);
  const int year = epoch / 100 * 100 + twoDigitYear;
  return year < epoch ? year + 100 : year;
}

std::string CompleteDateText(std::string_view shown, int epoch) {
  return AcceptedText(shown, epoch).value_or(std::string(shown));
}

bool IsAcceptedDate(std::string_view shown, int epoch) {
  return AcceptedText(shown, epoch).has_value();
}
