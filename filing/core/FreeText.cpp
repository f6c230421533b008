#include "FreeText.h"

#include "filing/core/TXMLObject.h"
#include "filing/core/XmlEscape.h"

#include <vector>

namespace {

// WrapLines, with cuts only where mayCutBefore(i) holds. Where no place within
// a piece allows one, the piece is cut at the width all the same.
template <class F> std::string Wrap(std::string_view text, std::size_t width, F&& mayCutBefore) {
  if (width == 0 || width >= text.size()) return std::string(text);
  std::string out;
  std::size_t start = 0;
  while (text.size() - start >= width) {
    std::size_t cut = start + width;
    while (cut > start && !mayCutBefore(cut)) --cut;
    if (cut == start) cut = start + width;
    out.append(text.substr(start, cut - start));
    out += "\r\n";
    start = cut;
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace

std::string WrapLines(std::string_view text, int width) {
  if (width <= 0) return std::string(text);
  return Wrap(text, std::size_t(width), [](std::size_t) { return true; });
}

void AddFreeTextLines(TXMLObject& parent, const TStringList& text) {
  // Line ends are made one CR LF each before escaping instead of after it:
  // escaping never touches them, so the text comes out the same.
  TStringList lines;
  lines.SetText(text.Text());

  std::string escaped;
  std::vector<bool> mayCutBefore;  // true where the escape of a typed character begins
  for (const char c : lines.Text()) {
    const std::string_view piece = EscapeXmlChar(c);
    mayCutBefore.push_back(true);
    mayCutBefore.insert(mayCutBefore.end(), piece.size() - 1, false);
    escaped += piece;
  }
  mayCutBefore.push_back(true);

  TStringList cut;
  cut.SetText(Wrap(escaped, FreeTextWidth, [&](std::size_t i) { return bool(mayCutBefore[i]); }));
  for (const auto& line : cut) parent.AddValue("Line", line).Verbatim = true;
}
