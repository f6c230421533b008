/*
 * Converts text to numbers in layers: ParseInteger and ParseReal judge a whole token and report
 * failure by returning false, the TryStrTo functions trim blanks first, and the StrTo functions
 * turn a failure into an exception or a fallback. The parsers set their output only on success, so
 * a caller's value survives a bad token. Going from real to whole number, Trunc and Round choose
 * the rounding and leave range and NaN to ToInt64.
 */
#include "Numbers.h"

#include "FormatSettings.h"
#include "Strings.h"
#include "TConvertError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Up to 15 digits are a whole number a double holds exactly, and so is every
// power of ten up to 10^22: their quotient, rounded once by the division, is
// the double nearest the decimal, the same one from_chars finds. Amounts in a
// document are nearly all like that.
constexpr int ExactDigits = 15;
constexpr double ExactPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Out-of-range and NaN inputs clamp rather than invoke undefined behaviour.
std::int64_t ToInt64(double v) {
  if (std::isnan(v)) return 0;
  // This literal becomes 2^63 as a double, one more than the largest int64, so equality must clamp
  // as well: casting 2^63 itself would be undefined.
  constexpr double limit = 9223372036854775807.0;
  if (v >= limit) return std::numeric_limits<std::int64_t>::max();
  if (v <= -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

}  // namespace

bool ParseInteger(std::string_view token, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const bool hex = i < token.size() && token[i] == '$';
  if (hex) ++i;
  // Turns away an empty token and one that is only a sign, "$" or both.
  if (i == token.size()) return false;
  const int base = hex ? 16 : 10;
  std::int64_t n = 0;
  for (; i < token.size(); ++i) {
    const int d = hex ? HexValue(token[i]) : (IsDigit(token[i]) ? token[i] - '0' : -1);
    if (d < 0) return false;
    n = n * base + d;
    // Stopping here keeps n far from 64-bit overflow however long the token is. One more than the
    // int maximum is let through because the sign is not applied yet: "-2147483648" is valid,
    // while "2147483648" fails the check after the loop.
    if (n > std::int64_t(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) n = -n;
  if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min()) return false;
  value = int(n);
  return true;
}

// Checks the token's grammar by hand while collecting up to 15 digits, then takes one of two
// routes to the value: a single exact division, or from_chars for long or exponent forms.
// "-1234.56" gives mantissa 123456 and decimals 2, so 123456 / 100 is negated to -1234.56.
bool ParseReal(std::string_view token, char decimalPoint, double& value) {
  std::size_t i = 0;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  std::int64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  for (; i < token.size() && IsDigit(token[i]); ++i, ++digits)
    if (digits < ExactDigits) mantissa = mantissa * 10 + (token[i] - '0');
  const std::size_t point = i;
  if (i < token.size() && token[i] == decimalPoint)
    for (++i; i < token.size() && IsDigit(token[i]); ++i, ++digits, ++decimals)
      if (digits < ExactDigits) mantissa = mantissa * 10 + (token[i] - '0');
  // Digits on either side of the point are enough, so ".5" and "5." pass, but "." and "-" do not.
  if (digits == 0) return false;
  const std::size_t mantissaEnd = i;
  bool exponent = false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    exponent = true;
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    const std::size_t expStart = i;
    while (i < token.size() && IsDigit(token[i])) ++i;
    if (i == expStart) return false;
  }
  if (i != token.size()) return false;

  // Beyond 15 digits the mantissa is incomplete, because the loops above count further digits
  // without adding them; such a token must not be divided here.
  if (!exponent && digits <= ExactDigits && decimals < int(std::size(ExactPowersOfTen))) {
    const double magnitude = double(mantissa) / ExactPowersOfTen[decimals];
    // The sign is applied to the double, not the mantissa, so "-0" keeps its sign as negative
    // zero.
    value = negative ? -magnitude : magnitude;
    return true;
  }
  // Otherwise from_chars, given the token with "." as its point and no "+".
  std::string plain;
  plain.reserve(token.size());
  if (negative) plain += '-';
  plain.append(token.substr(digitsStart, point - digitsStart));
  // point equals mantissaEnd when the token has no decimal point, as in "1e5"; otherwise the
  // digits after it are copied behind a ".".
  if (point < mantissaEnd) {
    plain += '.';
    plain.append(token.substr(point + 1, mantissaEnd - point - 1));
  }
  plain.append(token.substr(mantissaEnd));
  double parsed = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  // An exponent too large for a double, as in "1e999", passes the grammar but is rejected here by
  // ec.
  if (ec != std::errc() || end != plain.data() + plain.size()) return false;
  value = parsed;
  return true;
}

bool TryStrToInt(std::string_view text, int& value) { return ParseInteger(TrimLeft(text), value); }

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value))
    throw TConvertError("'" + Excerpt(text) + "' is not a valid integer value");
  return value;
}

int StrToIntDef(std::string_view text, int fallback) {
  int value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

bool TryStrToFloat(std::string_view text, double& value) {
  return ParseReal(Trim(text), FormatSettings().DecimalSeparator, value);
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw TConvertError("'" + Excerpt(text) + "' is not a valid floating point value");
  return value;
}

std::int64_t Trunc(double v) { return ToInt64(std::trunc(v)); }

// nearbyint follows the current rounding mode; halves go to even because that is the default mode.
std::int64_t Round(double v) { return ToInt64(std::nearbyint(v)); }
