#include "TypedNumber.h"

#include "FormatSettings.h"
#include "Strings.h"

namespace {

constexpr char Pound = '\xA3';
constexpr char Grouping = ',';
constexpr std::size_t GroupDigits = 3;

// Without commas any length does; with them the first group holds one to
// three characters and every later one three.
bool GroupsWell(std::string_view whole) {
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    const std::size_t comma = whole.find(Grouping, start);
    if (first && comma == whole.npos) return true;
    const std::size_t length = (comma == whole.npos ? whole.size() : comma) - start;
    if (first ? length == 0 || length > GroupDigits : length != GroupDigits) return false;
    if (comma == whole.npos) return true;
    start = comma + 1;
  }
}

}  // namespace

TTypedNumber ReadTypedNumber(std::string_view typed) {
  const std::string trimmed = Trim(typed);
  std::string_view rest = trimmed;
  TTypedNumber number;
  if (rest.starts_with('-')) {
    number.Plain = "-";
    rest.remove_prefix(1);
  }
  if (rest.starts_with(Pound)) {
    rest.remove_prefix(1);
    if (number.Plain.empty() && rest.starts_with('-')) {
      number.Plain = "-";
      rest.remove_prefix(1);
    }
  }
  const char point = FormatSettings().DecimalSeparator;
  if (point == Grouping) {
    number.Plain += rest;
    return number;
  }
  const std::size_t pointAt = rest.find(point);
  const std::string_view whole = rest.substr(0, pointAt);
  const std::string_view fraction = pointAt == rest.npos ? "" : rest.substr(pointAt);
  number.Grouped = fraction.find(Grouping) == fraction.npos && GroupsWell(whole);
  for (const char c : whole)
    if (c != Grouping) number.Plain += c;
  number.Plain += fraction;
  return number;
}
