// Layout files written out line by line, as "irforms.frm" stores them.
#pragma once

#include <initializer_list>
#include <string>

inline std::string CrLfLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Form SA998 with one empty page, then SA999 with three pages: page 3 holds a
// multi-line, right-aligned box and a tick box; page 2 follows; a second page
// numbered 3 holds one box of kind "M".
inline std::string TwoFormsText() {
  return CrLfLines({
      "2",
      "SA998", "first", "second", "1",
      "1", "0", "SA998P1.svg", "0",
      "SA999", "Tax return", "for tests", "3",
      "3   rest", "0", "SA999P3.svg", "2",
      "", "\t", "7", "m", "Arial", "9", "255", "1", "Additional information",
      "20", "10", "220", "110",
      "a", "", "b", "", "", "",
      "1",
      "8", "K", "Wingdings", "12", "0", "0", "Tick if you want a repayment",
      "30", "120", "60", "150",
      "",
      "0",
      "2", "1", "SA999P2.svg", "0",
      "3", "0", "SA999P3b.svg", "1",
      "0", "M", "Arial", "9", "0", "0", "Single line", "0", "0", "10", "10", "one line", "0",
  });
}
