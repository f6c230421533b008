// The texts the SA100 return carries for the model's values. Numbers always
// use "." as the decimal point, whatever the user's settings.
#pragma once

#include <string>
#include <string_view>

// A model date (day, month, four-digit year, the separator in force) as
// "yyyy-mm-dd"; "" for the blank date and for anything IsValidDate refuses.
std::string XmlDateText(std::string_view date);

// Two decimals, "-" before a negative, no thousands separator; "" when the
// amount is exactly zero (an amount under half a penny still gives "0.00").
std::string AmountTextOrBlank(double amount);
// As AmountTextOrBlank, with "0.00" for zero.
std::string AmountText(double amount);
// A number of shares: rounded to a whole number, no separators, "" when that is 0.
std::string WholeNumberText(double number);

std::string IntToYN(int answer);  // "Y" for 1 only
std::string BoolToYN(bool answer);

// Drops every occurrence of c (case-sensitive).
void RemoveChar(std::string& text, char c);
// The text without any of the given characters: references lose their "/",
// "-" and blanks, telephone numbers their "\", "/" and "-".
std::string StripChars(std::string_view text, std::string_view chars);
