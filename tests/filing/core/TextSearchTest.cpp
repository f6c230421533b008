#include "filing/core/TTextSearch.h"

#include "RandomText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// What a search must answer, by definition.
std::size_t Expected(std::string_view text, std::string_view pattern, std::size_t from,
                     std::size_t end) {
  if (from >= end) return std::string_view::npos;
  return text.substr(0, end).find(pattern, from);
}

std::size_t ExpectedFollowed(std::string_view text, std::string_view pattern,
                             std::string_view followers, std::size_t from, std::size_t end) {
  for (std::size_t at = Expected(text, pattern, from, end); at != std::string_view::npos;
       at = Expected(text, pattern, at + 1, end))
    if (at + pattern.size() < end &&
        followers.find(text[at + pattern.size()]) != std::string_view::npos)
      return at;
  return std::string_view::npos;
}

} // namespace

// Many questions, so the search soon answers from its index; asked in order
// and, every so often, out of it. Letters few enough for long repeats, and
// bytes above 127 so their order is that of unsigned characters.
TEST(TextSearch, AnswersAsAPlainSearchWould) {
  std::mt19937 random(2001);
  for (const std::string_view letters : {"ab", "ab</>",
                                         "\x7F\x80\xFF"
                                         "a"}) {
    for (const std::size_t size : {1, 2, 17, 600}) {
      const std::string text = RandomText(random, size, letters);
      TTextSearch search(text);
      std::size_t from = 0;
      for (int question = 0; question < 3000; ++question) {
        if (question % 500 == 499)
          from = random() % (size + 1); // going back
        else if (random() % 4 == 0)
          from = std::min(size + 1, from + random() % 3);
        const std::size_t end = from + random() % (size + 2 - std::min(from, size));
        const std::string pattern = RandomText(random, 1 + random() % 4, letters);
        ASSERT_EQ(search.Find(pattern, from, end), Expected(text, pattern, from, end))
            << text << " / " << pattern << " from " << from << " to " << end;
        ASSERT_EQ(search.FindFollowed(pattern, "b>", from, end),
                  ExpectedFollowed(text, pattern, "b>", from, end))
            << text << " / " << pattern << " from " << from << " to " << end;
      }
    }
  }
}
