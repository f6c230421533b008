// The HTML report a mini-calculator shows and prints: a heading and its
// tables, in Windows-1252 lines. Free of widgets, so the lines are tested
// without a display.
#pragma once

#include "platform/core/TStringList.h"
#include "platform/qt/TGridRows.h"

#include <span>
#include <string>

// The report's first lines, ending with the paragraph the tables go into.
void AddReportHead(TStringList& lines, const std::string& title);
// A table of the rows: the headings, then every row whose key column holds
// a text (a key column below 0 keeps every row that has a cell). Amounts
// show as money, a blank date as the zero date; integer and check cells are
// left out.
void AddReportTable(TStringList& lines, const TGridRows& rows, int keyColumn);
void AddReportTail(TStringList& lines);

// A report template's placeholder: "#" followed at once by the name.
struct TReportPlaceholder {
  const char* Name;
  std::string Value;  // Windows-1252 text, escaped as it goes in
};
// Every placeholder in the lines, in any case, becomes its value as HTML
// text. One pass from left to right, the longest name first where several
// fit: what goes in is never read again, so a value holding "#" or "<"
// stays the user's text.
void FillPlaceholders(TStringList& lines, std::span<const TReportPlaceholder> values);
