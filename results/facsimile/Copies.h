// Facsimile pages with a fixed number of rows for repeated items print one
// copy per group of rows: copy k (from 1) shows items (k-1)R+1 to kR, item i
// in row (i-1) mod R, its row's boxes starting at B + row x W.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct TRowRule {
  int Rows;      // R: items a copy holds
  int FirstBox;  // B: the first box of row 0
  int RowWidth;  // W: boxes from one row to the next
};

// At least one: a page with no items still prints once, empty.
int CopyCount(int items, int rows);

struct TRowPlace {
  int Item;  // the item's index in its list, from 0
  int Box;   // the first box of its row; column c is Box + c
  bool operator==(const TRowPlace&) const = default;
};

// The items of a copy, in list order, with their rows' boxes.
std::vector<TRowPlace> CopyRows(const TRowRule& rule, int copy, int items);

// Calls row(item, first box of its row) for each item of a copy of a model
// list (Count) or a standard container (size).
template <class TItems, class FRow>
void ForCopyRows(const TRowRule& rule, int copy, const TItems& items, FRow&& row) {
  int count = 0;
  if constexpr (requires { items.Count(); })
    count = items.Count();
  else
    count = int(items.size());
  for (const TRowPlace& place : CopyRows(rule, copy, count)) row(items[place.Item], place.Box);
}

// "<code> - <file name> - Page <n>", with " - Copy <k>" when a copy is given.
std::string PrintTitle(const std::string& code, const std::string& fileName, int page,
                       int copy = 0);

// One printed sheet of a run: the form page, its copy (0 when the page has
// none) and the meter shown before it. Prepare, when given, makes the form
// show that copy (or item) before the page is filled.
struct TPrintSheet {
  int Page = 1;
  int Copy = 0;
  int Meter = 0;
  std::function<void()> Prepare;
};

// Forms that print copies count sheets: sheet i of total shows the meter at
// i / total. The total may be more than the sheets printed.
void CountSheets(std::vector<TPrintSheet>& sheets, int total);
