/*
 * Walks the caller's bytes once, with LineAt as the step that consumes a line and Token as the one
 * that finds a number. Pos is the next unread byte, CurrentLine the number of its line, and
 * LastLine the line of the latest read, which Fail puts in its message. LastLine must therefore be
 * set before anything can fail. Words and lines are views into the caller's bytes and are copied
 * only when handed out as strings.
 */
#include "TLineReader.h"

#include "FixedText.h"
#include "Numbers.h"
#include "Strings.h"
#include "TInOutError.h"
#include "TextLines.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next blank-separated word of a line from pos; pos moves past it.
std::string_view NextWord(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !IsSpace(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

}  // namespace

TLineReader::TLineReader(std::string_view bytes, std::string sourceName)
    : Bytes(bytes), Name(std::move(sourceName)) {}

// Moves a copy of Pos, so asking changes neither the reading position nor LineNo.
bool TLineReader::HasLinesLeft(int count) const {
  std::size_t pos = Pos;
  for (int lines = 0; lines < count; ++lines) {
    if (pos >= Bytes.size()) return false;
    NextLine(Bytes, pos);
  }
  return true;
}

std::string_view TLineReader::LineAt() {
  // Set before the checks below, so that a line that is missing or cut off is the one named in the
  // error.
  LastLine = CurrentLine;
  if (AtEof()) FailEndsEarly();
  const std::string_view line = NextLine(Bytes, Pos);
  if (Bytes[Pos - 1] != '\n') FailEndsEarly();  // the writer ends every line
  ++CurrentLine;
  return line;
}

std::string TLineReader::ReadLine() { return std::string(LineAt()); }

std::string TLineReader::ReadShortLine() {
  // Only the result is cut; LineAt has consumed the whole line, so the next read starts on the
  // following one.
  return std::string(LineAt().substr(0, ShortLineLength));
}

std::string_view TLineReader::Token() {
  // The usual number line holds the number alone, from its first character.
  if (!AtEof() && !IsSpace(Bytes[Pos])) {
    std::size_t pos = 0;
    return NextWord(LineAt(), pos);
  }
  while (!AtEof() && IsSpace(Bytes[Pos])) {
    if (Bytes[Pos] == '\n') ++CurrentLine;
    ++Pos;
  }
  LastLine = CurrentLine;
  if (AtEof()) FailEndsEarly();
  const std::size_t start = Pos;
  while (!AtEof() && !IsSpace(Bytes[Pos])) ++Pos;
  const std::string_view token = Bytes.substr(start, Pos - start);
  // This also fails when the number is the last thing in the file with no line end after it, as
  // its digits may have been cut off.
  LineAt();  // the rest of the number's line is passed over
  return token;
}

int TLineReader::ReadInteger() {
  const std::string_view token = Token();
  int value = 0;
  if (!ParseInteger(token, value))
    Fail("invalid numeric format: expected a whole number, found " + Quoted(token));
  return value;
}

double TLineReader::ReadReal() {
  const std::string_view token = Token();
  double value = 0;
  if (!ParseReal(token, '.', value))
    Fail("invalid numeric format: expected an amount, found " + Quoted(token));
  CheckWritable(token, value);
  return value;
}

// No real return comes near such an amount, and the file saved with it could
// not be opened again.
void TLineReader::CheckWritable(std::string_view token, double value) const {
  if (!IsWritableMoney(value))
    Fail("the amount " + Quoted(token) + " is larger than any amount a document can hold");
}

void TLineReader::Fail(const std::string& what) const { throw TInOutError(Name, LastLine, what); }

// Takes exactly one line, so unlike Token it does not skip a blank line to look for amounts.
std::vector<double> TLineReader::ReadReals(int count) {
  std::vector<double> values;
  const std::string_view line = LineAt();
  std::size_t pos = 0;
  for (int i = 1; i <= count; ++i) {
    double value = 0;
    // At the end of the line this is an empty word, which ParseReal rejects, so a short line fails
    // with the number of the first missing amount.
    const std::string_view token = NextWord(line, pos);
    if (!ParseReal(token, '.', value))
      Fail("invalid numeric format: amount " + std::to_string(i) + " of the " +
           std::to_string(count) + " on the line is missing or not a number");
    CheckWritable(token, value);
    values.push_back(value);
  }
  return values;
}

void TLineReader::FailEndsEarly() { Fail("the file ends early"); }
