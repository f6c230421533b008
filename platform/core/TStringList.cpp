#include "TStringList.h"

#include <ostream>

std::string TStringList::Text() const {
  std::string text;
  for (const auto& line : Lines) text += line + "\r\n";
  return text;
}

void TStringList::SetText(std::string_view text) {
  Lines.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", i);
    if (end == std::string_view::npos) {
      Lines.emplace_back(text.substr(i));
      break;
    }
    Lines.emplace_back(text.substr(i, end - i));
    i = end + 1;
    if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}

std::ostream& operator<<(std::ostream& out, const TStringList& list) {
  out << "{";
  for (const auto& line : list) out << "\"" << line << "\" ";
  return out << "}";
}
