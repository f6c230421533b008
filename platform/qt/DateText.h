// The text a date field hands to the model. The field shows "dd/mm/yyyy"
// with the user's date separator and blanks where nothing was typed. Free of
// Qt, so the rules are tested without a display.
#pragma once

#include <string>
#include <string_view>

// Two-digit years typed on pages mean 1910 to 2009; in mini-calculators
// 2000 to 2099. A field with no fixed epoch follows the program-wide
// two-digit-year window, as a date typed anywhere else does.
inline constexpr int PageDateEpoch = 1910;
inline constexpr int MiniCalcDateEpoch = 2000;
inline constexpr int NoFixedEpoch = 0;

// The first year at or after the epoch that ends in these two digits; with
// no fixed epoch, the year the program-wide window gives.
int WidenYear(int twoDigitYear, int epoch);

// "" when nothing was typed; a whole date as "dd/mm/yyyy" with a two-digit
// year widened from the epoch; anything else (unfinished, or no such day) as
// shown.
std::string CompleteDateText(std::string_view shown, int epoch);

// True for the blank picture and for a real calendar date: the only texts a
// date field hands to the model.
bool IsAcceptedDate(std::string_view shown, int epoch);
