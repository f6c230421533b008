// What a numeric entry field can hold: digits with no more whole places and
// decimals than the rule allows, a leading minus only where the range goes
// below zero, and a value inside the range. The text is read as people type
// amounts (TypedNumber.h): "£""1,234.56" is 1234.56. Free of Qt, so the
// rules are tested without a display.
#pragma once

#include <string>
#include <string_view>

struct TNumberRule {
  double Min;
  double Max;
  int Decimals;  // 0 for whole numbers
  int WholeDigits;
  bool Percentage = false;  // its refusal over Max says so
};

// Amounts: ten whole digits and two decimals; the lower bound lets zero
// through and refuses every negative amount.
inline constexpr TNumberRule MoneyRule{-0.0000001, 9999999999.99, 2, 10};
// The few amounts that may be negative, such as a refund of tax.
inline constexpr TNumberRule SignedMoneyRule{-99999999.99, 9999999999.99, 2, 10};
// Adjustments: the money rule with a lower bound of -9999999.99.
inline constexpr TNumberRule AdjustmentRule{-9999999.99, 9999999999.99, 2, 10};
// Amounts either side of zero up to 9999999.99.
inline constexpr TNumberRule BalancedMoneyRule{-9999999.99, 9999999.99, 2, 7};
// Whole numbers are stored as 32-bit integers, so nothing above 2147483647 fits.
inline constexpr TNumberRule IntegerRule{0, 2147483647, 0, 10};
inline constexpr TNumberRule SmallIntegerRule{0, 32767, 0, 5};
// 8-bit whole numbers.
inline constexpr TNumberRule TinyIntegerRule{0, 127, 0, 3};
// Whole numbers of three or four digits.
inline constexpr TNumberRule ThreeDigitRule{0, 999, 0, 3};
inline constexpr TNumberRule FourDigitRule{0, 9999, 0, 4};
// Percentages, with two decimals, up to a whole 100.
inline constexpr TNumberRule PercentRule{-0.0000001, 100, 2, 3, true};
// Mini-calculators stop 32-bit integers at nine digits.
inline constexpr TNumberRule MiniCalcIntegerRule{0, 999999999, 0, 9};

// Why a field with the rule cannot hold the text, in words for its hint;
// "" when it can. The decimal point is the process-wide DecimalSeparator. An
// empty text, and an unfinished "-" or ".", stand for zero.
std::string NumberRefusal(std::string_view text, const TNumberRule& rule);

// The value of a text NumberRefusal takes; 0 for "", "-" or ".".
double ReadNumber(std::string_view text);

// The text a field shows for a value: the rule's decimals, no grouping.
std::string NumberText(double value, const TNumberRule& rule);
