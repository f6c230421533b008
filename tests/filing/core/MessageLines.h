// Expected message and page text written one line per string: each line is
// followed by CR LF, as the writers end them.
#pragma once

#include <initializer_list>
#include <string>

inline std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}
