/*
 * Replaces placeholders in template text in one left-to-right pass per line. FillTemplate splits
 * the text and hands each line to FillLine, which copies it character by character and, where a
 * named placeholder or numbered slot begins, appends the value and steps past the name.
 */
#include "TemplateFiller.h"

#include "platform/core/Strings.h"

#include <vector>

namespace {

constexpr std::string_view SlotPrefix = "xvar";

bool StartsNoCase(std::string_view text, std::size_t at, std::string_view word) {
  // The position must not lie beyond the end of the text, or the unsigned subtraction would wrap.
  return text.size() - at >= word.size() && SameText(text.substr(at, word.size()), word);
}

// The slot numbered by the digits, or -1 when they name none.
int SlotNumber(std::string_view digits, std::size_t slotCount) {
  std::size_t n = 0;
  for (const char c : digits) {
    n = n * 10 + std::size_t(c - '0');
    // Stopping here also keeps a long run of digits from overflowing n: with 513 slots, "5130"
    // ends at 513.
    if (n >= slotCount) return -1;
  }
  return int(n);
}

} // namespace

TValueSlots UnfilledValueSlots() {
  TValueSlots values;
  for (int i = 0; i < ValueSlotCount; ++i) values[std::size_t(i)] = "var" + std::to_string(i);
  return values;
}

std::string JoinLines(const TStringList& lines) {
  std::string joined = lines.Text();
  // Text() ends the last line with CR LF as well, so two characters are cut.
  if (!joined.empty()) joined.resize(joined.size() - 2);
  return joined;
}

std::string FillLine(std::string_view line, std::span<const TPlaceholder> named,
                     std::span<const std::string> values) {
  std::vector<const TPlaceholder*> present;
  for (const TPlaceholder& p : named)
    if (!p.Name.empty() && line.find(p.Name) != std::string_view::npos) present.push_back(&p);

  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    const TPlaceholder* hit = nullptr;
    // Names are tried before slots, so a named placeholder that itself begins with "xvar" wins
    // over the number.
    for (const TPlaceholder* p : present)
      if (StartsNoCase(line, i, p->Name)) {
        hit = p;
        break;
      }
    if (hit) {
      out += hit->Value;
      i += hit->Name.size();
      continue;
    }
    if (StartsNoCase(line, i, SlotPrefix)) {
      std::size_t end = i + SlotPrefix.size();
      while (end < line.size() && IsDigit(line[end])) ++end;
      const std::string_view digits =
          line.substr(i + SlotPrefix.size(), end - i - SlotPrefix.size());
      const int slot = digits.empty() ? -1 : SlotNumber(digits, values.size());
      if (slot >= 0)
        out += values[std::size_t(slot)];
      else
        out += line.substr(i, end - i);
      i = end;
      continue;
    }
    out += line[i++];
  }
  return out;
}

std::string FillTemplate(std::string_view text, std::span<const TPlaceholder> named,
                         std::span<const std::string> values) {
  TStringList lines;
  lines.SetText(text);
  std::string out;
  for (const std::string& line : lines) out += FillLine(line, named, values) + "\r\n";
  return out;
}
