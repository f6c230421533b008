#include "shell/Screens.h"
#include "platform/core/AtomicFile.h"
#include "shell/ScreenFiles.h"
#include "SourcePaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The shipped files are made from the table (make_screen_files); a change to
// either without the other shows here.
TEST(Screens, TheShippedNavigatorFilesAreTheTable) {
  EXPECT_EQ(ReadFileBytes(SourcePath("data/screens.dat")), ScreensDatText());
  EXPECT_EQ(ReadFileBytes(SourcePath("data/screens.ini")), ScreensIniText());
}

// HTML links reach a screen by its position; pages compute the id from it.
TEST(Screens, IdsFollowTheLinkPositions) {
  const auto screens = Screens();
  ASSERT_EQ(screens.size(), 142u);
  for (int i = 0; i < int(screens.size()); ++i) {
    const int expected = i <= 91    ? (i + 1) * 100
                         : i == 92  ? 10001
                         : i <= 129 ? (i + 8) * 100
                         : i == 130 ? 14900
                                    : (i + 7) * 100;
    EXPECT_EQ(screens[std::size_t(i)].Id, expected) << screens[std::size_t(i)].Caption;
  }
}

// A caption maps to its id through screens.ini, so two nodes may not share
// one; each level is at most one deeper than the line before.
TEST(Screens, CaptionsAreUniqueAndTheTreeIsWellFormed) {
  std::set<std::string> captions;
  int previousLevel = -1;
  for (const TScreen& screen : Screens()) {
    EXPECT_TRUE(captions.insert(screen.Caption).second) << screen.Caption;
    EXPECT_LE(screen.Level, previousLevel + 1) << screen.Caption;
    previousLevel = screen.Level;
  }
  EXPECT_EQ(ParseScreensDat(ScreensDatText()).size(), Screens().size());
}

TEST(Screens, TheGateAndPrintingFollowTheKindsOfScreen) {
  struct Case {
    int Id;
    bool Gated, Facsimile, Printable;
  };
  const Case cases[] = {
      {300, false, false, false},   {100, false, false, true},  {9000, false, false, true},
      {9100, true, false, true},    {9200, true, false, true},  {10001, false, false, true},
      {10100, true, true, true},    {11200, true, true, true},  {11300, false, true, true},
      {11500, false, true, true},   {14200, false, true, true}, {14800, false, true, true},
      {14900, false, false, true},  {99, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsGatedScreen(c.Id), c.Gated) << c.Id;
    EXPECT_EQ(IsFacsimileScreen(c.Id), c.Facsimile) << c.Id;
    EXPECT_EQ(IsPrintableScreen(c.Id), c.Printable) << c.Id;
  }
}

TEST(Screens, ANavigatorFileReadsLevelsFromTabsOrBlanks) {
  const auto nodes = ParseScreensDat("Root\r\n\tChild\n  Grandchild\r\n\r\n\tSecond child");
  EXPECT_EQ(nodes, (std::vector<TNavigatorNode>{
                       {0, "Root"}, {1, "Child"}, {2, "Grandchild"}, {1, "Second child"}}));
}
