// Reads the line-oriented document format: lines end in CR LF or LF, numbers
// are read the way the original's text files read them, and every failure
// names the line it happened on. Every line read must be there whole: a read
// past the end, or of a last line cut off before its line end, fails with
// "the file ends early", so a damaged file never loads as zeros and blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TLineReader {
public:
  // The bytes stay owned by the caller and must outlive the reader.
  explicit TLineReader(std::string_view bytes, std::string sourceName = "");
  TLineReader(const char* bytes, std::string sourceName = "")
      : TLineReader(std::string_view(bytes), std::move(sourceName)) {}
  TLineReader(std::string&& bytes, std::string sourceName = "") = delete;  // would dangle

  bool AtEof() const { return Pos >= Bytes.size(); }

  // One whole line without its line end.
  std::string ReadLine();
  // As ReadLine, keeping at most the first ShortLineLength characters.
  static constexpr std::size_t ShortLineLength = 255;
  std::string ReadShortLine();

  // Number lines: blanks, tabs and line ends before the number are skipped,
  // the number runs to the next blank or line end, and the rest of its line is
  // skipped. A token that is not a number fails with TInOutError.
  int ReadInteger();
  // "." as decimal point, exponent notation accepted; an amount too large to
  // be written back (IsWritableMoney) fails with TInOutError too.
  double ReadReal();

  // The line the last read took its value from (1-based; 0 before any read).
  int LineNo() const { return LastLine; }
  const std::string& SourceName() const { return Name; }
  // Whether at least count lines are not read yet, the last one counted even
  // without its line end. Looks no further than those lines, so asking before
  // each list of a file costs no more than reading it.
  bool HasLinesLeft(int count) const;

  [[noreturn]] void Fail(const std::string& what) const;

  // Several amounts written on one line: blanks and tabs before each are
  // skipped and the rest of the line is passed over. A line holding fewer
  // amounts, or one too large to be written back, fails with TInOutError.
  std::vector<double> ReadReals(int count);

private:
  std::string_view LineAt();  // the rest of the current line, consumed with its end
  std::string_view Token();
  void CheckWritable(std::string_view token, double value) const;
  [[noreturn]] void FailEndsEarly();

  std::string_view Bytes;
  std::string Name;
  std::size_t Pos = 0;
  int CurrentLine = 1;
  int LastLine = 0;
};
