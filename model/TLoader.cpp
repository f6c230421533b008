#include "TLoader.h"

#include "platform/core/Strings.h"
#include "platform/core/TConvertError.h"

void TLoader::Count(int& n) {
  n = R.ReadInteger();
  if (n <= 0) R.Fail("a list count of " + std::to_string(n) + " where items were expected");
  // Every item takes a line at least: a count the rest of the file cannot
  // hold is blamed here, not where the items run out.
  if (n > R.RemainingLines())
    R.Fail("a list count of " + std::to_string(n) + ", more items than the file has lines left");
}

void TLoader::BeginItem(int index, int count) {
  if (R.AtEof())
    R.Fail("the file ends after " + std::to_string(index) + " of the " + std::to_string(count) +
           " items of a list");
}

std::string TLoader::Normalised(const std::string& text, int pivot) {
  try {
    return NormaliseDate(text, pivot);
  } catch (const TConvertError&) {
    R.Fail("the date " + Quoted(text) + " has a year that is not a number");
  }
}
