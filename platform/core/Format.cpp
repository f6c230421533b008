/*
 * Expands a format string in one pass: plain characters are copied, while a directive is parsed
 * into a TDirective, turned into text by Convert and padded by Justify. Arguments are taken
 * strictly in order, one per directive, and "%%" takes none. Precision shapes the converted text;
 * width only pads it afterwards and never cuts it. A missing argument, an unknown type letter or
 * an argument of the wrong kind ends in Invalid, which throws.
 */
#include "Format.h"

#include "FixedText.h"
#include "FormatSettings.h"
#include "TConvertError.h"

namespace {

// Precision -1 means none was given, which differs from an explicit 0; Width 0 adds no padding.
struct TDirective {
  bool LeftJustify = false;
  int Width = 0;
  int Precision = -1;
  char Type = 0;
};

// Gives 0 when no digit stands at i, so "%.f" means precision 0 and not the default of 2.
int ReadNumber(std::string_view f, std::size_t& i) {
  int n = 0;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') n = n * 10 + (f[i++] - '0');
  return n;
}

[[noreturn]] void Invalid(std::string_view format) {
  throw TConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string Justify(std::string text, const TDirective& d) {
  if (int(text.size()) >= d.Width) return text;
  const std::string pad(std::size_t(d.Width) - text.size(), ' ');
  return d.LeftJustify ? text + pad : pad + text;
}

std::string Convert(const TDirective& d, const TFormatArg& arg, std::string_view format) {
  using K = TFormatArg::TKind;
  switch (d.Type) {
  case 's': {
    if (arg.Kind != K::Text) Invalid(format);
    std::string_view s = arg.TextValue;
    if (d.Precision >= 0 && int(s.size()) > d.Precision) s = s.substr(0, std::size_t(d.Precision));
    return std::string(s);
  }
  case 'd': {
    if (arg.Kind != K::Integer) Invalid(format);
    const bool negative = arg.IntegerValue < 0;
    std::string digits = std::to_string(arg.IntegerValue);
    // The sign is set aside so that the zeros go between it and the digits: -7 under "%5.3d"
    // becomes "-007", then " -007" in Justify.
    if (negative) digits.erase(0, 1);
    if (int(digits.size()) < d.Precision) digits.insert(0, std::size_t(d.Precision) - digits.size(), '0');
    return negative ? "-" + digits : digits;
  }
  case 'f': {
    if (arg.Kind == K::Text) Invalid(format);
    const double v = arg.Kind == K::Real ? arg.RealValue : double(arg.IntegerValue);
    return FormatFixed(v, d.Precision >= 0 ? d.Precision : 2, FormatSettings().DecimalSeparator);
  }
  default:
    Invalid(format);
  }
}

}  // namespace

std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    ++i;
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    TDirective d;
    if (i < format.size() && format[i] == '-') {
      d.LeftJustify = true;
      ++i;
    }
    d.Width = ReadNumber(format, i);
    if (i < format.size() && format[i] == '.') {
      ++i;
      d.Precision = ReadNumber(format, i);
    }
    // Checked before the type letter and the argument are fetched, since either fetch could
    // otherwise run past its end.
    if (i >= format.size() || next == args.end()) Invalid(format);
    d.Type = format[i++];
    out += Justify(Convert(d, *next++, format), d);
  }
  return out;
}
