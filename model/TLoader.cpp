#include "TLoader.h"

#include "platform/core/Strings.h"
#include "platform/core/TConvertError.h"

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

// A tag longer than a tag may be is damage too: cut, it would lose its "]"
// and the next load of what is saved would refuse it.
std::string TLoader::TagLine(std::size_t most, bool marked) {
  std::string line = R.ReadLine();
  if (line.size() > most)
    R.Fail("a tag line of " + std::to_string(line.size()) + " characters, where a tag has at most " +
           std::to_string(most));
  std::string_view tag = line;
  if (marked) tag.remove_prefix(std::min(tag.find_first_not_of('+'), tag.size()));
  if (!tag.starts_with('[') || !tag.ends_with(']'))
    R.Fail("a tag such as \"[Income]\" was expected, but the line holds " + Quoted(line) +
           ": a line before it is missing, extra or broken");
  return line;
}

std::string TLoader::Normalised(const std::string& text, int pivot) {
  try {
    return NormaliseDate(text, pivot);
  } catch (const TConvertError&) {
    R.Fail("the date " + Quoted(text) + " has a year that is not a number");
  }
}
