// Writes the line-oriented document format: every line ends in CR LF. Lines
// collect in memory; the caller hands the bytes on in one piece.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class TLineWriter {
public:
  explicit TLineWriter(std::string& out) : Out(out) {}

  // A CR or LF inside the value is written as a blank: no value can split
  // into extra lines and shift every line after it.
  void WriteLine(std::string_view line);

  int LineNo() const { return Lines; }

private:
  std::string& Out;
  int Lines = 0;
};

// Writes the bytes to the stream; TInOutError naming the target when it fails.
void WriteBytes(std::ostream& out, std::string_view bytes, const std::string& targetName);
