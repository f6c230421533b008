#include "TLineReader.h"

#include "Numbers.h"
#include "TInOutError.h"
#include "TextLines.h"

namespace {
constexpr std::size_t ShortLineLength = 255;
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

TLineReader::TLineReader(std::string_view bytes, std::string sourceName)
    : Bytes(bytes), Name(std::move(sourceName)) {}

std::string_view TLineReader::LineAt() {
  LastLine = CurrentLine;
  if (AtEof()) return {};
  ++CurrentLine;
  return NextLine(Bytes, Pos);
}

std::string TLineReader::ReadLine() { return std::string(LineAt()); }

std::string TLineReader::ReadShortLine() {
  return std::string(LineAt().substr(0, ShortLineLength));
}

std::string_view TLineReader::Token() {
  while (!AtEof() && IsSpace(Bytes[Pos])) {
    if (Bytes[Pos] == '\n') ++CurrentLine;
    ++Pos;
  }
  LastLine = CurrentLine;
  const std::size_t start = Pos;
  while (!AtEof() && !IsSpace(Bytes[Pos])) ++Pos;
  const std::string_view token = Bytes.substr(start, Pos - start);
  if (!token.empty()) LineAt();  // the rest of the number's line is passed over
  return token;
}

int TLineReader::ReadInteger() {
  const std::string_view token = Token();
  if (token.empty()) return 0;
  int value = 0;
  if (!ParseInteger(token, value))
    Fail("invalid numeric format: expected a whole number, found \"" + std::string(token) + "\"");
  return value;
}

double TLineReader::ReadReal() {
  const std::string_view token = Token();
  if (token.empty()) return 0;
  double value = 0;
  if (!ParseReal(token, '.', value))
    Fail("invalid numeric format: expected an amount, found \"" + std::string(token) + "\"");
  return value;
}

void TLineReader::Fail(const std::string& what) const { throw TInOutError(Name, LastLine, what); }

std::vector<double> TLineReader::ReadReals(int count) {
  std::vector<double> values;
  if (AtEof()) {
    for (int i = 0; i < count; ++i) values.push_back(ReadReal());
    return values;
  }
  const std::string_view line = LineAt();
  std::size_t pos = 0;
  for (int i = 1; i <= count; ++i) {
    while (pos < line.size() && IsSpace(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsSpace(line[pos])) ++pos;
    double value = 0;
    if (!ParseReal(line.substr(start, pos - start), '.', value))
      Fail("invalid numeric format: amount " + std::to_string(i) + " of the " +
           std::to_string(count) + " on the line is missing or not a number");
    values.push_back(value);
  }
  return values;
}
