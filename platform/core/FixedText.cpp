#include "FixedText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SignificantDigits = 15;
constexpr char Pound = '\xA3';

struct TDecimal {
  bool Negative = false;
  std::string IntPart;   // no leading zeros except a lone "0"
  std::string FracPart;  // exactly the decimals asked for
  bool IsZero() const {
    return IntPart == "0" && FracPart.find_first_not_of('0') == std::string::npos;
  }
};

// The decimal digits of |v| rounded as described in the header.
TDecimal ToDecimal(double v, int decimals) {
  TDecimal d;
  d.Negative = std::signbit(v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", SignificantDigits - 1, std::fabs(v));
  // buf is "d.dddddddddddddde+XX": the digits and the power of ten of the first.
  std::string digits;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

  // Digits before the point: exponent + 1. Pad so that every integer and
  // requested decimal position exists, with one more digit to round on.
  int intDigits = exponent + 1;
  if (intDigits <= 0) {
    digits.insert(0, std::size_t(1 - intDigits), '0');
    intDigits = 1;
  }
  const std::size_t keep = std::size_t(intDigits + decimals);
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');

  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    int i = int(keep) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(0, 1, '1');
      ++intDigits;
    }
  }
  d.IntPart = digits.substr(0, std::size_t(intDigits));
  d.FracPart = digits.substr(std::size_t(intDigits));
  const auto first = d.IntPart.find_first_not_of('0');
  d.IntPart = first == std::string::npos ? "0" : d.IntPart.substr(first);
  return d;
}

std::string WithThousands(const std::string& intPart) {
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
  const TDecimal d = ToDecimal(v, decimals);
  std::string out = (d.Negative && !d.IsZero()) ? "-" : "";
  out += d.IntPart;
  if (decimals > 0) out += decimalPoint + d.FracPart;
  return out;
}

std::string MoneyToStr(double v) {
  // A value the program cannot have made still has to read back.
  return FormatFixed(std::isfinite(v) ? v : 0.0, 2);
}

std::string FormatMoney(double v, bool showZero) {
  if (!std::isfinite(v)) v = 0;
  const TDecimal d = ToDecimal(v, 2);
  if (d.IsZero()) return showZero ? std::string(1, Pound) + "0.00" : " ";
  const std::string amount = WithThousands(d.IntPart) + "." + d.FracPart;
  if (d.Negative) return std::string(1, Pound) + "(" + amount + ")";
  return std::string(1, Pound) + amount;
}
