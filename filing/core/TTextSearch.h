// Finds a pattern in one text, as often as it is asked, in time that grows
// with the text's size rather than with the number of questions: plain
// searches until they have read the text many times over, then a suffix
// array of the text answers each question by binary search.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class TTextSearch {
public:
  static constexpr std::size_t None = std::string_view::npos;

  // The text stays owned by the caller and must outlive the search.
  explicit TTextSearch(std::string_view text) : Text(text) {}

  // Where pattern first lies wholly inside [from, end), or None: the answer of
  // text.substr(0, end).find(pattern, from). Fastest when from never goes back
  // from one question to the next.
  std::size_t Find(std::string_view pattern, std::size_t from, std::size_t end);

  // As Find, for pattern followed by any one of followers, the follower inside
  // [from, end) too.
  std::size_t FindFollowed(std::string_view pattern, std::string_view followers, std::size_t from,
                           std::size_t end);

private:
  std::size_t Scan(std::string_view pattern, std::size_t from, std::size_t end);
  std::size_t Indexed(std::string_view pattern, std::size_t from);
  bool UseIndex();
  void Forget(std::size_t before);

  std::string_view Text;
  std::size_t ScannedBytes = 0; // read by plain searches so far
  bool Built = false;
  std::vector<int> Suffixes; // start of every suffix, in sorted order
  std::vector<int> Place;    // where each start stands in Suffixes
  std::vector<int> Earliest; // a tree of minimum starts over Suffixes
  std::size_t Forgotten = 0; // starts before this are out of the tree
};
