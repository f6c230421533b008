// What the tests of the HTML templates look for: the "xvar" slots a template
// holds, and what a filled template left unfilled.
#pragma once

#include "platform/core/Strings.h"

#include <cctype>
#include <string>
#include <vector>

inline bool IsSlotDigit(char c) {
  return c >= '0' && c <= '9';
}

// The "xvar" placeholders of a line, in order, in the case written.
inline std::vector<std::string> SlotTokens(const std::string& line) {
  const std::string upper = UpperCase(line);
  std::vector<std::string> tokens;
  for (std::size_t at = upper.find("XVAR"); at != std::string::npos;
       at = upper.find("XVAR", at + 1)) {
    std::size_t end = at + 4;
    while (end < line.size() && IsSlotDigit(line[end])) ++end;
    if (end > at + 4) tokens.push_back(line.substr(at, end - at));
  }
  return tokens;
}

inline bool HasSlot(const std::string& html, int slot) {
  const std::string token = "xvar" + std::to_string(slot);
  for (std::size_t at = html.find(token); at != std::string::npos; at = html.find(token, at + 1))
    if (at + token.size() == html.size() || !IsSlotDigit(html[at + token.size()])) return true;
  return false;
}

// What is left unfilled: "var" and a digit, not at the end of a longer word.
inline bool HasUnfilledSlot(const std::string& html) {
  for (std::size_t at = html.find("var"); at != std::string::npos; at = html.find("var", at + 1)) {
    const bool wordBefore = at > 0 && std::isalpha(static_cast<unsigned char>(html[at - 1]));
    if (!wordBefore && at + 3 < html.size() && IsSlotDigit(html[at + 3])) return true;
  }
  return false;
}
