// Lines of a text held in memory: each ends in CR LF or LF, or at the end.
#pragma once

#include <string_view>

// The line that starts at pos, without its line end; pos moves to the start
// of the next line. At or past the end: an empty line, pos unchanged.
inline std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
  if (pos >= bytes.size()) return {};
  const std::size_t lf = bytes.find('\n', pos);
  const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
  std::string_view line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = lf == std::string_view::npos ? bytes.size() : lf + 1;
  return line;
}
