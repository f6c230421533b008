/*
 * Works byte by byte and returns new strings, so results do not depend on the source staying
 * alive. Comparison and upper-casing share UpperCaseChar, so bytes above 0x7F pass unchanged and
 * match only themselves.
 */
#include "Strings.h"

namespace {
// Compared as unsigned: where char is signed, a byte such as 0xA3 would be negative and be trimmed
// like a blank.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

char UpperCaseChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string TrimLeft(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && IsTrimmed(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && IsTrimmed(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperCaseChar(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
  return true;
}

std::string Excerpt(std::string_view s) {
  constexpr std::size_t Longest = 60;
  std::string out(s.substr(0, Longest));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') c = '?';
  // Tests the source's length, so 60 characters get no dots and 61 give the first 60 plus "...".
  if (s.size() > Longest) out += "...";
  return out;
}

std::string Quoted(std::string_view s) { return "\"" + Excerpt(s) + "\""; }

std::string EscapeMarkup(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    switch (c) {
    // Reading from s and writing to out keeps the "&" of an entity just written from being escaped
    // again.
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
    }
  }
  return out;
}
