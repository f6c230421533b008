#include "platform/core/AtomicFile.h"
#include "platform/core/TInOutError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>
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

TEST_F(AtomicFile, ASaveThroughALinkReplacesTheFileItPointsTo) {
  const fs::path real = Folder / "real";
  fs::create_directory(real);
  WriteFileAtomically((real / "ann.tax").string(), "old");
  fs::create_symlink("real/ann.tax", Folder / "hop.tax");  // relative, and through two links
  fs::create_symlink(Folder / "hop.tax", Path);

  WriteFileAtomically(Path, "new");
  EXPECT_TRUE(fs::is_symlink(Path));
  EXPECT_TRUE(fs::is_symlink(Folder / "hop.tax"));
  EXPECT_EQ(ReadFileBytes((real / "ann.tax").string()), "new");
  EXPECT_EQ(FilesInFolder(), 3);  // the links and the folder: no temporary left here
  EXPECT_EQ(std::distance(fs::directory_iterator(real), fs::directory_iterator()), 1);

  fs::create_symlink("dangling.tax", Folder / "to-nowhere.tax");  // saving creates its target
  WriteFileAtomically((Folder / "to-nowhere.tax").string(), "made");
  EXPECT_EQ(ReadFileBytes((Folder / "dangling.tax").string()), "made");

  fs::create_symlink("loop.tax", Folder / "loop.tax");
  EXPECT_THROW(WriteFileAtomically((Folder / "loop.tax").string(), "x"), TInOutError);
}

TEST_F(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
  WriteFileAtomically(Path, "kept");
  fs::permissions(Path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    WriteFileAtomically(Path, "new");
    ADD_FAILURE() << "saved";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, Path);
    EXPECT_NE(e.What.find("read-only"), std::string::npos);
  }
  EXPECT_EQ(ReadFileBytes(Path), "kept");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFile, ASaveRemovesOnlyTheTemporariesEarlierSavesOfItsFileLeft) {
  const std::vector<std::string> leftovers = {"ann.tax.~a1B2c3", "ann.tax.~XXXXXX"};
  const std::vector<std::string> others = {
      "ann.tax.~a1B2c",     // too short
      "ann.tax.~a1B2c3d",   // too long
      "ann.tax.~a1B2-3",    // not letters and digits
      "ann.tax.~a1B2c3.x",  //
      "bob.tax.~a1B2c3",    // another document's
      "nn.tax.~a1B2c3",     //
      "ann.tax~a1B2c3",     //
      "xann.tax.~a1B2c3",   //
  };
  for (const auto& name : leftovers) WriteFileAtomically((Folder / name).string(), "half");
  for (const auto& name : others) WriteFileAtomically((Folder / name).string(), "keep");
  fs::create_directory(Folder / "ann.tax.~Folder");

  WriteFileAtomically(Path, "saved");
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(Folder / name)) << name;
  for (const auto& name : others) EXPECT_EQ(ReadFileBytes((Folder / name).string()), "keep") << name;
  EXPECT_TRUE(fs::is_directory(Folder / "ann.tax.~Folder"));
  EXPECT_EQ(ReadFileBytes(Path), "saved");
}

TEST_F(AtomicFile, AFolderOrAPathThatCannotBeLookedAtIsAClearError) {
  try {
    ReadFileBytes(Folder.string());
    ADD_FAILURE() << "read";
  } catch (const TInOutError& e) {
    EXPECT_EQ(e.FileName, Folder.string());
    EXPECT_EQ(e.What, "this is a folder, not a file");
  }
  EXPECT_FALSE(PathExists(Path));
  EXPECT_FALSE(PathExists((Folder / "no-such-folder" / "x").string()));
  fs::create_symlink("loop", Folder / "loop");
  EXPECT_THROW(PathExists((Folder / "loop" / "x").string()), TInOutError);
}
