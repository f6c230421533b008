// Text <-> number conversions with the original's rules, independent of the
// C locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A whole token: optional sign, then decimal digits or "$" and hex digits;
// nothing before or after it. False when it does not fit 32 bits.
bool ParseInteger(std::string_view token, int& value);

// A whole token: optional sign, digits with one optional decimalPoint, and an
// optional exponent ("e" or "E", optional sign, digits); nothing else.
bool ParseReal(std::string_view token, char decimalPoint, double& value);

// Leading blanks are allowed, trailing ones are not (as the original).
bool TryStrToInt(std::string_view text, int& value);
int StrToInt(std::string_view text);  // TConvertError when it does not convert
int StrToIntDef(std::string_view text, int fallback);

// Blanks around the number are allowed; the decimal point is the process-wide
// DecimalSeparator.
bool TryStrToFloat(std::string_view text, double& value);
double StrToFloat(std::string_view text);  // TConvertError when it does not convert

// Drops the fraction, towards zero.
std::int64_t Trunc(double v);
// Nearest whole number; an exact half goes to the even one (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double v);
