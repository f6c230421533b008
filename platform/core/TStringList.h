// An ordered list of lines: the multi-line texts of the document (addresses,
// additional information).
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : Lines(lines) {}

  int Count() const { return int(Lines.size()); }
  bool Empty() const { return Lines.empty(); }
  const std::string& operator[](int i) const { return Lines.at(std::size_t(i)); }
  std::string& operator[](int i) { return Lines.at(std::size_t(i)); }
  void Add(std::string line) { Lines.push_back(std::move(line)); }
  void Clear() { Lines.clear(); }

  // Every line followed by CR LF, as an edit box shows the list.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a line end at the very end adds no empty line.
  void SetText(std::string_view text);

  auto begin() const { return Lines.begin(); }
  auto end() const { return Lines.end(); }
  bool operator==(const TStringList&) const = default;

private:
  std::vector<std::string> Lines;
};

// One line per list line, for test failures and logs.
std::ostream& operator<<(std::ostream& out, const TStringList& list);
