// Numbers in fixed notation. The value is first taken to 15 significant
// decimal digits, then rounded to the decimals asked for with an exact decimal
// half going away from zero, as the original does: 0.125 and 1.005 give 0.13
// and 1.01 with two decimals, whatever printf would do with their binary
// values.
#pragma once

#include <string>

std::string FormatFixed(double v, int decimals, char decimalPoint = '.');

// A money line of the document file: two decimals, "." and a leading "-" when
// negative; never exponent notation.
std::string MoneyToStr(double v);
// Whether MoneyToStr writes the amount as a number that reads back: from
// 1.7976931348623151e308 up, the 15 significant digits written round past
// the largest double.
bool IsWritableMoney(double v);

// Money for the eye: "£1,234.56", negatives in brackets "£(1,234.56)". A value
// that rounds to zero is a single blank, or "£0.00" when showZero is set. The
// pound sign is the Windows-1252 byte 0xA3.
std::string FormatMoney(double v, bool showZero = false);

// The same without the pound sign: "1,234.56", "(1,234.56)", zero a single
// blank.
std::string FormatPlainMoney(double v);

// Money on a page's total label: always two decimals and "£0.00" for zero,
// a leading minus before the pound sign when negative ("-£500.00"),
// whatever the locale.
std::string FormatPageMoney(double v);
