#include "filing/core/TEndTags.h"

#include "RandomText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr std::string_view Followers = "\t\n\r >";

// What the index must answer, by definition: the first "</" + name inside
// [from, end) with a follower behind it, also inside.
std::size_t Expected(std::string_view text, std::string_view name, std::size_t from,
                     std::size_t end) {
  const std::string pattern = "</" + std::string(name);
  if (from >= end) return std::string_view::npos;
  for (std::size_t at = text.substr(0, end).find(pattern, from); at != std::string_view::npos;
       at = text.substr(0, end).find(pattern, at + 1))
    if (at + pattern.size() < end && Followers.find(text[at + pattern.size()]) != std::string_view::npos)
      return at;
  return std::string_view::npos;
}

}  // namespace

// Texts of few letters, so end tags of every kind abound: names that are
// prefixes of others, a "<" right behind a name, names left at the very end,
// empty names. Asked in order and, every so often, out of it.
TEST(EndTags, AnswerAsAPlainSearchWould) {
  std::mt19937 random(2001);
  for (const std::string_view letters : {std::string_view("</ab>"), std::string_view("</a\t\r\n >x")}) {
    for (const std::size_t size : {1, 3, 40, 900}) {
      const std::string text = RandomText(random, size, letters);
      TEndTags tags(text);
      std::size_t from = 0;
      for (int question = 0; question < 3000; ++question) {
        if (question % 500 == 499)
          from = random() % (size + 1);  // going back
        else if (random() % 4 == 0)
          from = std::min(size + 1, from + random() % 3);
        const std::size_t end = from + random() % (size + 2 - std::min(from, size));
        const std::string name = RandomText(random, random() % 3, "ab/x");
        ASSERT_TRUE(TEndTags::Indexes(name));
        ASSERT_EQ(tags.Find(name, from, end), Expected(text, name, from, end))
            << text << " / " << name << " from " << from << " to " << end;
      }
    }
  }
}

TEST(EndTags, IndexesOnlyNamesAnEndTagCanHoldWhole) {
  for (const char* name : {"", "A", "/X", "ns:Name", "a.b-c_d", "\xA3"})
    EXPECT_TRUE(TEndTags::Indexes(name)) << name;
  for (const char* name : {"a b", "a\tb", "a\r", "\nb", "a>", "a<b"})
    EXPECT_FALSE(TEndTags::Indexes(name)) << name;
}
