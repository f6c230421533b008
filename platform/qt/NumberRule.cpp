#include "NumberRule.h"

#include "platform/core/FixedText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/TypedNumber.h"

#include <cmath>

namespace {

// A minus sign only makes sense where the range reaches a whole step below zero.
bool AllowsMinus(const TNumberRule& rule) {
  return rule.Min <= -std::pow(10.0, -rule.Decimals);
}

const char* TooLarge(const TNumberRule& rule) {
  return rule.Percentage ? "A percentage: no more than 100" : "Too large for this box";
}

std::string CharactersHint(const TNumberRule& rule) {
  const bool minus = AllowsMinus(rule);
  if (rule.Decimals == 0) return minus ? "Only digits and a leading minus sign" : "Only digits";
  return minus ? "Only digits, one decimal point and a leading minus sign"
               : "Only digits and one decimal point";
}

}  // namespace

std::string NumberRefusal(std::string_view typed, const TNumberRule& rule) {
  const TTypedNumber number = ReadTypedNumber(typed);
  if (!number.Grouped) return "Commas only between groups of three digits";
  const std::string_view text = number.Plain;
  const char point = FormatSettings().DecimalSeparator;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    if (!AllowsMinus(rule)) return "No minus sign in this box";
    ++i;
  }
  int whole = 0, decimals = 0;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == point && rule.Decimals > 0 && !seenPoint)
      seenPoint = true;
    else if (!IsDigit(c))
      return CharactersHint(rule);
    else
      ++(seenPoint ? decimals : whole);
  }
  if (decimals > rule.Decimals) return "Only " + std::to_string(rule.Decimals) + " decimal places";
  if (whole > rule.WholeDigits) return TooLarge(rule);
  if (whole + decimals == 0) return "";
  const double value = ReadNumber(text);
  if (value > rule.Max || value < rule.Min) return TooLarge(rule);
  return "";
}

double ReadNumber(std::string_view typed) {
  double value = 0;
  if (!TryStrToFloat(ReadTypedNumber(typed).Plain, value)) return 0;
  return value;
}

std::string NumberText(double value, const TNumberRule& rule) {
  return FormatFixed(value, rule.Decimals, FormatSettings().DecimalSeparator);
}
