/*
 * Works out how a list of items spreads over the copies of a page with a fixed number of rows, and
 * gives the printed sheets their titles and meter readings.
 */
#include "Copies.h"

#include "PageFiller.h"

#include <algorithm>

int CopyCount(int items, int rows) {
  if (items <= 0 || rows <= 0) return 1;
  // Rounds up: 7 items at 3 rows give (7 + 2) / 3 = 3 copies.
  return (items + rows - 1) / rows;
}

std::vector<TRowPlace> CopyRows(const TRowRule& rule, int copy, int items) {
  std::vector<TRowPlace> places;
  const int first = (copy - 1) * rule.Rows;
  // The last copy may be part full: with 7 items and 3 rows, copy 3 holds only item 6, in row 0.
  const int last = std::min(items, copy * rule.Rows);
  for (int item = first; item < last; ++item)
    places.push_back({item, rule.FirstBox + (item % rule.Rows) * rule.RowWidth});
  return places;
}

std::string PrintTitle(const std::string& code, const std::string& fileName, int page, int copy) {
  std::string title = code + " - " + fileName + " - Page " + std::to_string(page);
  if (copy > 0) title += " - Copy " + std::to_string(copy);
  return title;
}

void CountSheets(std::vector<TPrintSheet>& sheets, int total) {
  for (std::size_t i = 0; i < sheets.size(); ++i) sheets[i].Meter = PrintMeter(int(i) + 1, total);
}
