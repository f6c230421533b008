// The shipped layouts of the facsimiles that follow the printed forms' box
// guides: each page's box count, its multi-line boxes and its image.
#include "SourcePaths.h"

#include "results/layouts/FormLayouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

TEST(ShippedFormGuide, PagesHoldTheGuidesBoxes) {
  const struct {
    const char* Code;
    std::vector<int> Boxes;                   // per page
    std::set<std::pair<int, int>> MultiLine;  // page, box
  } forms[] = {
      {"SA102", {44, 33, 17, 1}, {{3, 14}, {3, 16}, {4, 0}}},
      {"SA103", {29, 47, 25, 18}, {{1, 2}, {4, 17}}},
      {"SA104", {28, 7}, {{2, 6}}},
      {"SA104F", {28, 29, 28, 1}, {{4, 0}}},
      {"R40", {12, 21, 23, 19}, {{1, 2}, {1, 3}, {4, 11}}},
      {"11CTC", {20, 0, 0}, {{1, 2}, {1, 3}}},
      {"SA303", {21, 0}, {{1, 4}, {1, 7}}},
  };
  TFormIRFormList layouts;
  LoadFormLayoutFile(layouts, SourcePath("data/irforms.frm"));
  for (const auto& f : forms) {
    TFormIRForm* form = FindForm(layouts, f.Code);
    ASSERT_NE(form, nullptr) << f.Code;
    ASSERT_EQ(form->Pages.Count(), int(f.Boxes.size())) << f.Code;
    std::set<std::pair<int, int>> multiLine;
    for (int n = 1; n <= int(f.Boxes.size()); ++n) {
      TFormPage* page = FindPage(form->Pages, n);
      ASSERT_NE(page, nullptr) << f.Code << " page " << n;
      EXPECT_EQ(page->Records.Count(), f.Boxes[std::size_t(n - 1)]) << f.Code << " page " << n;
      EXPECT_TRUE(std::filesystem::exists(SourcePath("data/IRFORMS/" + page->ImageFile)))
          << page->ImageFile;
      int box = 0;
      for (const auto& record : page->Records) {
        if (record->MultiLine()) multiLine.insert({n, box});
        ++box;
      }
    }
    EXPECT_EQ(multiLine, f.MultiLine) << f.Code;
  }
}
