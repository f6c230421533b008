// Fills an HTML template in one pass: what a placeholder is replaced by is
// never scanned again, so a name holding "xvDate" or "xvar12" shows as typed.
// Text is Windows-1252 bytes throughout.
#pragma once

#include "platform/core/TStringList.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

struct TPlaceholder {
  std::string_view Name;
  std::string Value;
};

// Slot i replaces "xvar" + i; a slot nobody filled reads "var" + i.
inline constexpr int ValueSlotCount = 513;
using TValueSlots = std::array<std::string, ValueSlotCount>;
TValueSlots UnfilledValueSlots();

// A list as one placeholder's value: its lines joined by CR LF.
std::string JoinLines(const TStringList& lines);

// One line. A named placeholder counts only when the line holds it in its
// written case; every occurrence is then replaced whatever its case, the
// names tried in the order given. "xvar" and its digits (any case) take the
// slot they number; one with no digits or beyond the slots stays as it is.
std::string FillLine(std::string_view line, std::span<const TPlaceholder> named,
                     std::span<const std::string> values);
// Every line of the text, each ended with CR LF.
std::string FillTemplate(std::string_view text, std::span<const TPlaceholder> named,
                         std::span<const std::string> values);
