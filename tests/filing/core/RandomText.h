// Random texts of a few letters, for checking a search against a plain one:
// few letters make long repeats and matches everywhere.
#pragma once

#include <random>
#include <string>
#include <string_view>

inline std::string RandomText(std::mt19937& random, std::size_t size, std::string_view letters) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += letters[random() % letters.size()];
  return text;
}
