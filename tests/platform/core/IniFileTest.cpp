/*
 * Checks TIniFile in two ways: lookups on text parsed in memory, and section rewrites on a real
 * file whose bytes are compared afterwards. The disk tests share a fixture that gives each test an
 * empty folder and a path where nothing exists until the test puts it there. WriteSection reaches
 * the disk by itself: the tests read the bytes back, or open a second TIniFile on the path, with
 * no save call in between.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The awkward cases are packed together: a key given twice in different case, an empty value, a
// comment holding an equals sign, and a second [variables] section further down.
const char* const Sample =
    "; shipped settings\r\n"
    "[Variables]\r\n"
    "C9 = 0.22 \r\n"
    "c9=0.99\r\n"
    "H2=\r\n"
    "; a comment=not a key\r\n"
    "\r\n"
    "[Recent Files]\r\n"
    "File1=/home/ann/2001.tax\r\n"
    "\r\n"
    "[variables]\r\n"
    "C10=0.325\r\n";

}  // namespace

TEST(IniFile, ReadsWithTheProfileRules) {
  const TIniFile ini = TIniFile::FromText(Sample);
  EXPECT_EQ(ini.ReadString("VARIABLES", "c9", "x"), "0.22");  // case, trimming, first wins
  EXPECT_TRUE(ini.ValueExists("Variables", "H2"));
  EXPECT_EQ(ini.ReadString("Variables", "H2", "x"), "");
  EXPECT_EQ(ini.ReadString("Variables", "C10", "none"), "none");  // only the first section counts
  EXPECT_EQ(ini.ReadString("Variables", "; a comment", "none"), "none");
  EXPECT_EQ(ini.ReadString("Missing", "C9", "none"), "none");
  EXPECT_FALSE(ini.SectionExists("Missing"));
  EXPECT_EQ(ini.SectionCount("VARIABLES"), 2);  // for a reader that must refuse it
  EXPECT_EQ(ini.SectionCount("Recent Files"), 1);
  EXPECT_EQ(ini.SectionCount("Missing"), 0);
  EXPECT_EQ(ini.ReadInteger("Variables", "C9", 7), 7);  // not a whole number
  // ReadSectionValues folds the two C9 lines into the first, which leaves C9 and H2. C10 stands in
  // the second section and is not counted.
  const auto values = ini.ReadSectionValues("Variables");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"C9", "0.22"}));
  // Every line, for a reader that must refuse a key given twice.
  EXPECT_EQ(ini.ReadSectionLines("Variables"),
            (TIniFile::TKeyValues{{"C9", "0.22"}, {"c9", "0.99"}, {"H2", ""}}));
}

class IniFileOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    Folder = std::filesystem::temp_directory_path() /
             ("ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name can come up again in a later run, so whatever an interrupted run
    // left in the folder is cleared before it is used.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    Path = (Folder / "FR2001.INI").string();
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }
  std::filesystem::path Folder;
  std::string Path;
};

TEST_F(IniFileOnDisk, RewritingASectionLeavesEveryOtherByte) {
  WriteFileAtomically(Path, Sample);
  TIniFile ini(Path);
  ini.WriteSection("recent files", {{"File1", "/b.tax"}, {"File2", "/a.tax"}});
  // Only the File1 line is swapped in the expected text. The header keeps its own spelling
  // although the section was asked for as "recent files", and the blank line after it stays too.
  const std::string expected = std::string(Sample).replace(
      std::string(Sample).find("File1=/home/ann/2001.tax\r\n"),
      std::string("File1=/home/ann/2001.tax\r\n").size(), "File1=/b.tax\r\nFile2=/a.tax\r\n");
  EXPECT_EQ(ReadFileBytes(Path), expected);
  EXPECT_EQ(TIniFile(Path).ReadString("Recent Files", "File2", ""), "/a.tax");
}

TEST_F(IniFileOnDisk, AMissingSectionIsAppendedInTheFilesOwnLineEnds) {
  // The last line has no line end, so one must be added before the new header or the result would
  // read "x=1[B]". The file uses bare LF, and the new lines follow it.
  WriteFileAtomically(Path, "[A]\nx=1");
  TIniFile ini(Path);
  ini.WriteSection("B", {{"y", "2"}});
  EXPECT_EQ(ReadFileBytes(Path), "[A]\nx=1\n[B]\ny=2\n");
  // An empty list removes the keys but keeps the header.
  ini.WriteSection("B", {});
  EXPECT_EQ(ReadFileBytes(Path), "[A]\nx=1\n[B]\n");
}

TEST_F(IniFileOnDisk, AValueCannotAddLinesOfItsOwn) {
  TIniFile ini(Path);
  // Each CR and each LF turns into one blank, so the CR LF leaves two blanks and the lone LF one.
  // Written raw, the value would have started a [Variables] section of its own.
  ini.WriteSection("Recent Files", {{"File1", "/a.tax\r\n[Variables]\nC9=0.5"}});
  EXPECT_FALSE(TIniFile(Path).SectionExists("Variables"));
  EXPECT_EQ(TIniFile(Path).ReadString("Recent Files", "File1", ""), "/a.tax  [Variables] C9=0.5");
}

TEST_F(IniFileOnDisk, AMissingFileReadsEmptyAndIsCreatedOnWrite) {
  TIniFile ini(Path);
  EXPECT_FALSE(ini.SectionExists("Recent Files"));
  ini.WriteSection("Recent Files", {{"File1", "/x.tax"}});
  // With no earlier text to take line ends from, CR LF is written.
  EXPECT_EQ(ReadFileBytes(Path), "[Recent Files]\r\nFile1=/x.tax\r\n");
}

TEST_F(IniFileOnDisk, AFolderOrAPathThatCannotBeOpenedIsAFileErrorNamingIt) {
  std::filesystem::create_directory(Path);
  std::filesystem::create_symlink("loop", Folder / "loop");  // looked at, it never ends
  struct Case {
    std::string Path;
    const char* What;
  };
  const Case cases[] = {
      {Path, "this is a folder, not a file"},
      {(Folder / "loop" / "FR2001.INI").string(), "cannot open: "},
  };
  for (const auto& c : cases) {
    try {
      // The file is read in the constructor, so the error must come from here; reaching the next
      // line is itself the failure.
      TIniFile ini(c.Path);
      ADD_FAILURE() << c.Path << ": read";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.FileName, c.Path);
      EXPECT_TRUE(e.What.starts_with(c.What)) << e.What;
    }
  }
}

