#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
  void SetUp() override {
    Folder = fs::temp_directory_path() /
             ("atomic-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Path = (Folder / "ann.tax").string();
  }
  void TearDown() override { fs::remove_all(Folder); }

  int FilesInFolder() const {
    return int(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
  }

  fs::path Folder;
  std::string Path;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
  WriteFileAtomically(Path, "old contents that are longer");
  fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(Path, "new");
  EXPECT_EQ(ReadFileBytes(Path), "new");
  EXPECT_EQ(fs::status(Path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFile, AWriterThatThrowsLeavesTheOldFile) {
  WriteFileAtomically(Path, "previous");
  EXPECT_THROW(SaveAtomically(Path,
                              [](std::ostream& out) {
                                out << "half a docu";
                                throw std::runtime_error("broken");
                              }),
               std::runtime_error);
  EXPECT_EQ(ReadFileBytes(Path), "previous");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFile, AFailedReplacementLeavesTheTargetAndNoTemporary) {
  // A folder in the target's place cannot be replaced by a file.
  const std::string target = (Folder / "occupied").string();
  fs::create_directory(target);
  fs::path inside = fs::path(target) / "keep";
  WriteFileAtomically(inside.string(), "kept");
  EXPECT_THROW(WriteFileAtomically(target, "new"), TInOutError);
  EXPECT_EQ(ReadFileBytes(inside.string()), "kept");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFile, AMissingFolderOrFileIsAClearError) {
  try {
    WriteFileAtomically((Folder / "no-such-folder" / "x.tax").string(), "x");
    FAIL();
  } catch (const TInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("x.tax"), std::string::npos);
  }
  EXPECT_THROW(ReadFileBytes((Folder / "absent.tax").string()), TInOutError);
}
