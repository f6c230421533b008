#include "platform/core/AtomicFile.h"
#include "shell/TRecentFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RecentFiles, KeepsFourDistinctPathsNewestFirst) {
  struct Case {
    const char* Name;
    std::vector<std::string> Before;
    std::string Added;
    std::vector<std::string> After;
  };
  const Case cases[] = {
      {"into an empty list", {}, "/a.tax", {"/a.tax"}},
      {"to the top", {"/a.tax"}, "/b.tax", {"/b.tax", "/a.tax"}},
      {"the newest again, other case", {"/a.tax", "/b.tax"}, "/A.TAX", {"/a.tax", "/b.tax"}},
      {"further down moves up",
       {"/a.tax", "/b.tax", "/c.tax"},
       "/C.tax",
       {"/C.tax", "/a.tax", "/b.tax"}},
      {"a fifth drops the oldest", {"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}},
      {"a line break is never stored", {"/a"}, "/b\nCount=9", {"/a"}},
  };
  for (const Case& c : cases) {
    TRecentFiles recent;
    for (auto it = c.Before.rbegin(); it != c.Before.rend(); ++it) recent.Add(*it);
    ASSERT_EQ(recent.Items(), c.Before) << c.Name;
    recent.Add(c.Added);
    EXPECT_EQ(recent.Items(), c.After) << c.Name;
  }
}

// Entries past the count and empty ones are not read; the section is
// rewritten whole and every other line of the file stays.
TEST(RecentFiles, ReadsAndRewritesItsSectionOnly) {
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/FR2001.INI";
  WriteFileAtomically(path, "[Other]\r\nKey=1\r\n[MainForm.mruHistoryList.Items]\r\nCount=6\r\n"
                            "0=/x.tax\r\n1=\r\n2=/y.tax\r\n3=/z.tax\r\n4=/w.tax\r\n");
  TIniFile ini(path);
  TRecentFiles recent;
  recent.Load(ini);
  EXPECT_EQ(recent.Items(), (std::vector<std::string>{"/x.tax", "/y.tax", "/z.tax"}));

  recent.Add("/v.tax");
  recent.Save(ini);
  EXPECT_EQ(ReadFileBytes(path),
            "[Other]\r\nKey=1\r\n[MainForm.mruHistoryList.Items]\r\nCount=4\r\n"
            "0=/v.tax\r\n1=/x.tax\r\n2=/y.tax\r\n3=/z.tax\r\n");
}
