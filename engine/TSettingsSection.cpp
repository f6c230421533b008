/*
 * Loads one section whole, refuses repeats, then converts values on request. Date, Integer and
 * Number all fetch through Text and end in Fail when form or range is wrong, so a value they
 * return has passed its checks.
 */
#include "TSettingsSection.h"

#include "engine/TSettingsError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <unordered_set>

namespace {

// States the same limits as Date checks; change both together.
constexpr const char* DateRule =
    "a real date from 01/01/1900 to 31/12/2010 written dd/mm/yyyy (such as 06/04/2000)";

// Only the whole form: the lenient reading would make "06/04" this year's
// 6 April and "6/4/00" a year of the century window.
bool IsFullDate(std::string_view text) {
  // The length test comes first and keeps the indexing below within the text. Only the form is
  // checked: 99/99/2000 passes here and is left to the conversion.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool InRange(double value, const TSaneRange& range) {
  return value >= range.Low && value <= range.High;  // false for not-a-number too
}

}  // namespace

// The parameter is moved from, so Values must be read with the member Section, which has to stay
// declared before it.
TSettingsSection::TSettingsSection(const TIniFile& settings, std::string section)
    : FileName(settings.FileName()), Section(std::move(section)),
      Values(settings.ReadSectionLines(Section)) {
  if (settings.SectionCount(Section) > 1) throw TSettingsError::RepeatedSection(FileName, Section);
  std::unordered_set<std::string> seen;  // keys match without regard to case
  for (const auto& [key, value] : Values)
    if (!seen.insert(UpperCase(key)).second)
      throw TSettingsError::Repeated(FileName, Section, key, value);
}

// Returns the first match; the constructor's repeat check ensures there is no second.
std::string TSettingsSection::Text(const char* key) const {
  for (const auto& [name, value] : Values)
    if (SameText(name, key)) return value;
  return "";
}

// Read under the settings file's own formats, which the caller has put in force.
TDate TSettingsSection::Date(const char* key) const {
  const std::string text = Text(key);
  TDate date = 0;
  if (!IsFullDate(text) || !TryStrToDate(text, date) || date < EncodeDate(1900, 1, 1) ||
      date > EncodeDate(2010, 12, 31))
    Fail(key, text, DateRule);
  return date;
}

int TSettingsSection::Integer(const char* key, const TSaneRange& range) const {
  const std::string text = Text(key);
  int value = 0;
  // Conversion is tested before range, so a missing key fails here as empty text.
  if (!TryStrToInt(text, value) || !InRange(value, range)) Fail(key, text, range.Rule);
  return value;
}

double TSettingsSection::Number(const char* key, const TSaneRange& range) const {
  const std::string text = Text(key);
  double value = 0;
  if (!TryStrToFloat(text, value) || !InRange(value, range)) Fail(key, text, range.Rule);
  return value;
}

void TSettingsSection::Fail(const char* key, const std::string& text, const char* rule) const {
  throw TSettingsError(FileName, Section, key, text, rule);
}
