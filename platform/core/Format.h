// The subset of the original's printf-style Format that the export and the
// reports use: %s, %d and %f with an optional "-" (left-justify), width and
// precision, and %%. The format is always a literal in the code; user text
// only ever arrives as an argument.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class TFormatArg {
public:
  enum class TKind { Text, Integer, Real };
  TFormatArg(const char* s) : Kind(TKind::Text), TextValue(s) {}
  TFormatArg(const std::string& s) : Kind(TKind::Text), TextValue(s) {}
  TFormatArg(std::string_view s) : Kind(TKind::Text), TextValue(s) {}
  TFormatArg(int n) : Kind(TKind::Integer), IntegerValue(n) {}
  TFormatArg(long n) : Kind(TKind::Integer), IntegerValue(n) {}
  TFormatArg(long long n) : Kind(TKind::Integer), IntegerValue(n) {}
  TFormatArg(double v) : Kind(TKind::Real), RealValue(v) {}

  TKind Kind;
  std::string_view TextValue;
  long long IntegerValue = 0;
  double RealValue = 0;
};

// TConvertError when a directive does not match its argument or one is missing.
std::string FormatArgs(std::string_view format, std::initializer_list<TFormatArg> args);

template <std::size_t N, class... Args>
std::string Format(const char (&format)[N], const Args&... args) {
  return FormatArgs(std::string_view(format, N - 1), {TFormatArg(args)...});
}
