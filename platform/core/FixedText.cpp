#include "FixedText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

constexpr int SignificantDigits = 15;
constexpr char Pound = '\xA3';

// |v| as decimal digits, rounded as described in the header: the integer
// digits (no leading zeros but a lone "0") followed by the decimals.
struct TDecimal {
  bool Negative = false;
  std::string Digits;
  std::size_t IntDigits = 1;
  std::string_view IntPart() const { return std::string_view(Digits).substr(0, IntDigits); }
  std::string_view FracPart() const { return std::string_view(Digits).substr(IntDigits); }
  bool IsZero() const { return Digits.find_first_not_of('0') == std::string::npos; }
};

// |v| in units of the last decimal, when it lies within 1e-4 of a whole
// number below 1e11: then the 15 significant digits differ from v by less than
// 1e-3 of a unit, so rounding them to the decimals gives that whole number
// whatever the tie rule. Amounts in pence nearly always are; the rest, and
// exact halves like 0.125, take the digit-by-digit route.
bool NearWholeUnits(double v, int decimals, std::uint64_t& units) {
  constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4};
  if (decimals < 0 || decimals >= int(std::size(PowersOfTen))) return false;
  const double scaled = std::fabs(v) * PowersOfTen[decimals];
  if (!(scaled < 1e11)) return false;
  const double whole = std::nearbyint(scaled);
  if (std::fabs(scaled - whole) >= 1e-4) return false;
  units = std::uint64_t(whole);
  return true;
}

TDecimal ToDecimal(double v, int decimals) {
  TDecimal d;
  d.Negative = std::signbit(v);
  if (std::uint64_t units = 0; NearWholeUnits(v, decimals, units)) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, units);
    const std::size_t count = std::size_t(written.ptr - digits);
    const std::size_t least = std::size_t(decimals) + 1;  // "0.05" has three digits
    if (count < least) d.Digits.assign(least - count, '0');
    d.Digits.append(digits, count);
    d.IntDigits = d.Digits.size() - std::size_t(decimals);
    return d;
  }
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                                     std::chars_format::scientific, SignificantDigits - 1);
  // buf is "d.dddddddddddddde+XX": the digits and the power of ten of the first.
  const std::string_view text(buf, std::size_t(written.ptr - buf));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);  // past "e" and sign
  if (text[e + 1] == '-') exponent = -exponent;

  // Digits before the point: exponent + 1. Pad so that every integer and
  // requested decimal position exists, with one more digit to round on.
  const int leadingZeros = exponent < 0 ? -exponent : 0;
  int intDigits = exponent < 0 ? 1 : exponent + 1;
  const std::size_t keep = std::size_t(intDigits + decimals);
  std::string& digits = d.Digits;
  digits.reserve(keep + 2);
  digits.assign(std::size_t(leadingZeros), '0');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');

  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    int i = int(keep) - 1;
    for (; i >= 0 && digits[std::size_t(i)] == '9'; --i) digits[std::size_t(i)] = '0';
    if (i >= 0) {
      ++digits[std::size_t(i)];
    } else {
      digits.insert(0, 1, '1');
      ++intDigits;
    }
  }
  // Leading zeros of the integer part go, except the last one.
  std::size_t zeros = 0;
  while (int(zeros) < intDigits - 1 && digits[zeros] == '0') ++zeros;
  digits.erase(0, zeros);
  d.IntDigits = std::size_t(intDigits) - zeros;
  return d;
}

std::string WithThousands(std::string_view intPart) {
  std::string out;
  const int n = int(intPart.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += intPart[i];
  }
  return out;
}

}  // namespace

std::string FormatFixed(double v, int decimals, char decimalPoint) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  TDecimal d = ToDecimal(v, decimals);
  const bool minus = d.Negative && !d.IsZero();
  if (decimals > 0) d.Digits.insert(d.IntDigits, 1, decimalPoint);
  if (minus) d.Digits.insert(0, 1, '-');
  return std::move(d.Digits);
}

std::string MoneyToStr(double v) {
  // A value the program cannot have made still has to read back.
  return FormatFixed(std::isfinite(v) ? v : 0.0, 2);
}

bool IsWritableMoney(double v) {
  // The first double whose 15 digits round up to 1.79769313486232e308.
  constexpr double FirstUnwritable = 1.7976931348623151e308;
  return std::fabs(v) < FirstUnwritable;  // false for not-a-number too
}

namespace {

// "#,##0.00;(#,##0.00); " after a sign of the currency (none, or the pound).
std::string FormatAmount(double v, const std::string& sign, bool showZero) {
  if (!std::isfinite(v)) v = 0;
  const TDecimal d = ToDecimal(v, 2);
  if (d.IsZero()) return showZero ? sign + "0.00" : " ";
  const std::string amount = WithThousands(d.IntPart()) + "." + std::string(d.FracPart());
  if (d.Negative) return sign + "(" + amount + ")";
  return sign + amount;
}

}  // namespace

std::string FormatMoney(double v, bool showZero) {
  return FormatAmount(v, std::string(1, Pound), showZero);
}

std::string FormatPlainMoney(double v) {
  return FormatAmount(v, "", false);
}

std::string FormatPageMoney(double v) {
  if (!std::isfinite(v)) v = 0;
  const TDecimal d = ToDecimal(v, 2);
  const std::string amount =
      std::string(1, Pound) + WithThousands(d.IntPart()) + "." + std::string(d.FracPart());
  return d.Negative && !d.IsZero() ? "-" + amount : amount;
}
