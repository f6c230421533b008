// Where the end tags of one text stand, by name, so the first end tag of a
// name after a place is found at once however far off it lies: a deep nest
// parses in time that grows with the text, not with its depth.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

class TEndTags {
public:
  static constexpr std::size_t None = std::string_view::npos;

  // The text stays owned by the caller and must outlive the index.
  explicit TEndTags(std::string_view text);

  // Names holding a TAB, LF, CR, blank, "<" or ">" are not indexed: an end
  // tag's name runs up to the first of them.
  static bool Indexes(std::string_view name);

  // Where "</" + name first lies at or after from with TAB, LF, CR, a blank or
  // ">" behind it, all before end; None when nowhere. Fastest when from never
  // goes back from one question to the next.
  std::size_t Find(std::string_view name, std::size_t from, std::size_t end);

private:
  struct TPlaces {
    std::vector<std::size_t> At;  // in text order
    std::size_t Next = 0;         // the first not before the last from asked
  };
  std::unordered_map<std::string_view, TPlaces> ByName;
};
