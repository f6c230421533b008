// A settings file of "[Section]" headers and "Key=Value" lines, read with the
// rules of the original's profile functions: section and key names match
// without regard to case, values are trimmed, the first of two equal sections
// or keys wins, and lines starting with ";" are comments. Rewriting a section
// replaces only that section's lines; every other byte of the file stays.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TIniFile {
public:
  using TKeyValues = std::vector<std::pair<std::string, std::string>>;

  // A file that does not exist reads as empty; one that cannot be read, or a
  // folder, throws TInOutError naming the path.
  explicit TIniFile(std::string path);
  static TIniFile FromText(std::string text, std::string path = "");

  const std::string& FileName() const { return Path; }

  bool SectionExists(std::string_view section) const;
  // How many times the section's header stands in the file.
  int SectionCount(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // The section's keys and values in file order, a repeated key only once.
  TKeyValues ReadSectionValues(std::string_view section) const;
  // Every key line of the section in file order, a repeated key each time.
  TKeyValues ReadSectionLines(std::string_view section) const;

  // Replaces the section's lines (appending the section when it is missing)
  // and writes the file through an atomic replacement. A line break inside a
  // key or value is written as a blank.
  void WriteSection(std::string_view section, const TKeyValues& values);

  const std::string& Text() const { return Bytes; }

private:
  TIniFile() = default;

  struct TLine {
    std::size_t Begin, End, Next;  // text, and the start of the following line
  };
  struct TSectionSpan {
    std::size_t HeaderLine;  // index into Lines
    std::size_t BodyEnd;     // index of the first line after the body
  };

  void Index();
  std::string_view LineText(std::size_t i) const;
  bool IsHeaderOf(std::size_t line, std::string_view section) const;
  bool FindSection(std::string_view section, TSectionSpan& span) const;
  std::string LineEnd() const;

  std::string Path;
  std::string Bytes;
  std::vector<TLine> Lines;
};
