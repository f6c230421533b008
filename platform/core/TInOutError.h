// A file that could not be read or written, naming the file and the line
// where it went wrong (0 when no line is concerned), and the system's error
// number when a system call failed (0 otherwise), so that callers can say
// what is wrong in the user's terms.
#pragma once

#include <stdexcept>
#include <string>

class TInOutError : public std::runtime_error {
public:
  TInOutError(const std::string& fileName, int lineNo, const std::string& what,
              int systemError = 0)
      : std::runtime_error(Describe(fileName, lineNo, what)), FileName(fileName), LineNo(lineNo),
        What(what), SystemError(systemError) {}

  std::string FileName;
  int LineNo;
  std::string What;
  int SystemError;

private:
  static std::string Describe(const std::string& fileName, int lineNo, const std::string& what) {
    std::string where = fileName.empty() ? "the file" : fileName;
    if (lineNo > 0) where += ", line " + std::to_string(lineNo);
    return where + ": " + what;
  }
};
