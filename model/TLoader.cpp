#include "TLoader.h"

#include "platform/core/Strings.h"

#include <algorithm>

void TLoader::Count(int& n) {
  n = R.ReadInteger();
  if (n <= 0) R.Fail("a list count of " + std::to_string(n) + " where items were expected");
  // Every item takes a line at least: a count the rest of the file cannot
  // hold is blamed here, not where the items run out.
  if (!R.HasLinesLeft(n))
    R.Fail("a list count of " + std::to_string(n) + ", more items than the file has lines left");
}

void TLoader::BeginItem(int index, int count) {
  if (R.AtEof())
    R.Fail("the file ends after " + std::to_string(index) + " of the " + std::to_string(count) +
           " items of a list");
}

// Blanks, TABs and CRs after the "]" are kept as read, and so is a tag that
// was cut to the most a tag holds: a line that long may be one an earlier save
// wrote so, and only its start is looked at.
std::string TLoader::TagLine(std::size_t most, bool marked) {
  std::string line = R.ReadLine();
  const std::string trimmed = TrimRight(line);
  std::string_view tag = trimmed;
  if (marked) tag.remove_prefix(std::min(tag.find_first_not_of('+'), tag.size()));
  const bool whole = line.size() < most;
  if (!tag.starts_with('[') || (whole && !tag.ends_with(']')))
    R.Fail("a tag such as \"[Income]\" was expected, but the line holds " + Quoted(line) +
           ": a line before it is missing, extra or broken");
  if (!whole) line.resize(most);
  return line;
}

// Any other text would load as a blank date or as letters where the day
// belongs, and a name read as a date means the lines have shifted.
std::string TLoader::Normalised(const std::string& text, int pivot) {
  std::string date;
  if (!ReadDateLine(text, pivot, date))
    R.Fail("the date line holds " + Quoted(text) +
           ", which is neither a date such as 05/04/2001 nor blank: a line before it may be "
           "missing, extra or broken");
  return date;
}
