#include "shell/SpouseLookup.h"
#include "model/TTaxDocument.h"

#include <gtest/gtest.h>

namespace {

struct TPerson {
  int Male;
  int Start;  // marital status at the start of the year: 0 single, 1 married, 2 separated
  int End;
};

std::unique_ptr<TTaxDocument> Person(const TPerson& p) {
  auto doc = std::make_unique<TTaxDocument>();
  doc->PersonalDetails.Male = p.Male;
  doc->PersonalDetails.Female = 1 - p.Male;
  doc->PersonalDetails.MaritalStatusStart = p.Start;
  doc->PersonalDetails.MaritalStatusEnd = p.End;
  return doc;
}

}  // namespace

TEST(SpouseLookup, FindsTheOtherSexWithTheSameStatuses) {
  struct Case {
    const char* Name;
    TPerson Self;
    std::vector<TPerson> Others;
    std::vector<std::string> OtherCaptions;  // "" takes a caption of its own
    int Expected;                            // index into Others, -1 for none
  };
  const Case cases[] = {
      {"married couple", {1, 1, 1}, {{0, 1, 1}}, {""}, 0},
      {"separated couple", {0, 2, 2}, {{1, 2, 2}}, {""}, 0},
      {"separated by the end of the year", {1, 1, 1}, {{0, 1, 2}}, {""}, -1},
      {"same sex", {1, 1, 1}, {{1, 1, 1}}, {""}, -1},
      {"single taxpayer", {1, 0, 1}, {{0, 0, 1}}, {""}, -1},
      {"widowed at the start", {1, 4, 4}, {{0, 4, 4}}, {""}, -1},
      {"alone", {1, 1, 1}, {}, {}, -1},
      {"same caption", {1, 1, 1}, {{0, 1, 1}}, {"Me"}, -1},
      {"furthest back wins", {0, 1, 1}, {{1, 1, 1}, {1, 1, 1}}, {"", ""}, 0},
      {"no match first", {0, 1, 1}, {{1, 0, 0}, {1, 1, 1}}, {"", ""}, 1},
  };
  for (const Case& c : cases) {
    auto self = Person(c.Self);
    std::vector<std::unique_ptr<TTaxDocument>> others;
    std::vector<TOpenDocument> windows;
    for (std::size_t i = 0; i < c.Others.size(); ++i) {
      others.push_back(Person(c.Others[i]));
      const std::string caption =
          c.OtherCaptions[i].empty() ? "Other" + std::to_string(i) : c.OtherCaptions[i];
      windows.push_back({caption, others.back().get()});
    }
    windows.push_back({"Me", self.get()});  // this window is frontmost
    TTaxDocument* expected = c.Expected < 0 ? nullptr : others[std::size_t(c.Expected)].get();
    EXPECT_EQ(FindSpouseDocument(*self, "Me", windows), expected) << c.Name;
  }
}

TEST(SpouseLookup, SkipsAWindowThatIsClosing) {
  auto self = Person({1, 1, 1});
  auto spouse = Person({0, 1, 1});
  const std::vector<TOpenDocument> windows = {
      {"Closing", nullptr}, {"Spouse", spouse.get()}, {"Me", self.get()}};
  EXPECT_EQ(FindSpouseDocument(*self, "Me", windows), spouse.get());
}
