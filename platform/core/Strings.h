// Small text helpers with the original's rules: only the letters a to z fold,
// and trimming drops blanks and control characters.
#pragma once

#include <string>
#include <string_view>

std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
char UpperCaseChar(char c);
std::string UpperCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);
// 0 to 9 only, whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// At most the first 60 characters of a text found in a file, followed by
// "..." when there was more, with control characters shown as "?": a message
// that quotes a damaged line stays short and cannot be cut off by a NUL.
std::string Excerpt(std::string_view s);
// The excerpt in double quotes.
std::string Quoted(std::string_view s);

// Text inside HTML or SVG markup: &, <, > and " as entities.
std::string EscapeMarkup(std::string_view s);
