// The official forms a print selection can print, in the order they print,
// with the navigator screens that show their facsimiles.
#pragma once

#include <array>
#include <string_view>

struct TPrintForm {
  std::string_view Code;
  int ScreenId;  // the navigator's screen that shows its facsimile
};

inline constexpr std::array<TPrintForm, 22> PrintOrder = {{
    {"SA100", 10100},   {"SA101", 10200},   {"SA101M", 10300}, {"SA102", 10400},
    {"SA103", 10500},   {"SA104", 10600},   {"SA104F", 10700}, {"SA105", 10800},
    {"SA106", 10900},   {"SA107", 11000},   {"SA108", 11100},  {"SA109", 11200},
    {"R40", 11300},     {"11CTC", 11400},   {"SA303", 11500},  {"SA800", 14200},
    {"SA800PS", 14300}, {"SA800TP", 14400}, {"SA801", 14500},  {"SA802", 14600},
    {"SA803", 14700},   {"SA804", 14800},
}};

// One flag per form, by PrintOrder.
using TPrintFlags = std::array<bool, PrintOrder.size()>;

// The position of a form in PrintOrder; -1 for none.
int PrintIndex(std::string_view code);
