/*
 * Asks the settings for each month's index figure in turn, one section a year, and holds each to
 * the same range.
 */
#include "PricesIndex.h"

#include "engine/TSettingsSection.h"

#include <string>

namespace {

constexpr int FirstYear = 1982, FirstMonth = 3;  // March 1982
constexpr int LastYear = 1998, LastMonth = 4;    // April 1998
constexpr const char* MonthKeys[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr TSaneRange IndexFigures{1, 1e9, "an index figure from 1 to 1000000000 (such as 79.44)"};

}  // namespace

void CheckPricesIndex(const TIniFile& settings) {
  for (int year = FirstYear; year <= LastYear; ++year) {
    const TSettingsSection section(settings, "RPI - " + std::to_string(year));
    // Only the end years are cut short: 1982 runs from month 3, 1998 stops at month 4, and 1983
    // runs from 1 to 12.
    const int first = year == FirstYear ? FirstMonth : 1;
    const int last = year == LastYear ? LastMonth : 12;
    for (int month = first; month <= last; ++month) section.Number(MonthKeys[month - 1], IndexFigures);
  }
}
