#include "XmlEscape.h"

#include <array>

namespace {

// The punctuation written as "xx" and its code; "&" and "'" have entities.
constexpr std::string_view CodedPunctuation = ";!\"#$%()*+,/:<=>?@[\\]^_`{|}~";
constexpr int FirstCodedHigh = 161;

// Replacing each character on its own gives what replacing them one kind after
// another in the table's order gives, since no replacement holds a character
// replaced later. It also leaves a typed "xxxampersand" alone, which turning
// "&" into that marker first would have made "&amp;".
const std::array<std::string, 256>& Replacements() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int c = 0; c < 256; ++c) t[std::size_t(c)] = std::string(1, char(c));
    for (const char c : CodedPunctuation)
      t[static_cast<unsigned char>(c)] = "xx" + std::to_string(static_cast<unsigned char>(c));
    for (int c = FirstCodedHigh; c < 256; ++c) t[std::size_t(c)] = "xx" + std::to_string(c);
    t['&'] = "&amp;";
    t['\''] = "&apos;";
    return t;
  }();
  return table;
}

}  // namespace

std::string_view EscapeXmlChar(char c) { return Replacements()[static_cast<unsigned char>(c)]; }

std::string EscapeXmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) out += EscapeXmlChar(c);
  return out;
}

std::string EscapeXmlMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: out += c;
    }
  }
  return out;
}
