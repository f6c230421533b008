/*
 * Checks saving and reading of whole files on a real disk, with real processes and user ids where
 * races and ownership matter. The fixture gives a test an empty folder; the test saves into it,
 * then compares contents, modes and the number of entries, since an extra entry betrays a
 * temporary left behind. Refusals are expected as TInOutError, and several tests compare its
 * FileName and What word for word. Two helpers fork children that do their work, leave through
 * _exit and report by exit code. Tests that give files or links to other users skip themselves
 * unless run as the superuser.
 */
#include "platform/core/AtomicFile.h"
#include "platform/core/TIniFile.h"
#include "platform/core/TInOutError.h"

#include "HugeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
  // The folder is named after the running test, so tests do not see one another's files. It is
  // removed first because a run that was cut short never reached TearDown.
  void SetUp() override {
    Folder = fs::temp_directory_path() /
             ("atomic-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Path = (Folder / "ann.tax").string();
  }
  void TearDown() override { fs::remove_all(Folder); }

  // Counts the direct entries of the folder, so links and subfolders count too, and what lies
  // inside a subfolder does not.
  int FilesInFolder() const {
    return int(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
  }

  fs::path Folder;
  // SetUp only composes this name; the file does not exist until a test saves it.
  std::string Path;
};

TEST_F(AtomicFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
  // The first contents are the longer ones, so overwriting in place without cutting the file would
  // leave a tail after "new".
  WriteFileAtomically(Path, "old contents that are longer");
  // Mode 0640 is neither of the modes a new file gets in the umask test below (0644 and 0600), so
  // finding it again shows that it was carried over.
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
                                // Some output is produced before the throw, so there is a partial
                                // file to discard.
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
  // The one entry is the folder "occupied" itself.
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFile, AMissingFolderOrFileIsAClearError) {
  try {
    WriteFileAtomically((Folder / "no-such-folder" / "x.tax").string(), "x");
    // FAIL leaves the test at once, whereas ADD_FAILURE, used further down, records the failure
    // and lets the remaining checks run.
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
  // A relative target counts from the folder the link stands in, not from the working directory.
  // Path leads to hop.tax, and that to real/ann.tax.
  fs::create_symlink("real/ann.tax", Folder / "hop.tax");  // relative, and through two links
  fs::create_symlink(Folder / "hop.tax", Path);

  WriteFileAtomically(Path, "new");
  EXPECT_TRUE(fs::is_symlink(Path));
  EXPECT_TRUE(fs::is_symlink(Folder / "hop.tax"));
  EXPECT_EQ(ReadFileBytes((real / "ann.tax").string()), "new");
  EXPECT_EQ(FilesInFolder(), 3);  // the links and the folder: no temporary left here
  // The real folder is counted as well, because a temporary could have been left beside the file
  // that was replaced.
  EXPECT_EQ(std::distance(fs::directory_iterator(real), fs::directory_iterator()), 1);

  fs::create_symlink("dangling.tax", Folder / "to-nowhere.tax");  // saving creates its target
  WriteFileAtomically((Folder / "to-nowhere.tax").string(), "made");
  EXPECT_EQ(ReadFileBytes((Folder / "dangling.tax").string()), "made");

  // A link to itself never resolves to a file, so the save must give up with an error instead of
  // following it without end.
  fs::create_symlink("loop.tax", Folder / "loop.tax");
  EXPECT_THROW(WriteFileAtomically((Folder / "loop.tax").string(), "x"), TInOutError);
}

TEST_F(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
  WriteFileAtomically(Path, "kept");
  // Renaming over a file needs write permission on its folder, not on the file, so the kernel
  // alone would let a read-only file be replaced.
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

// A leftover is known by the target's name, then ".~", then exactly six letters or digits, and by
// its age. The ages used put the limit between 9 and 11 minutes: 11 is removed, 9 is kept.
TEST_F(AtomicFile, ASaveRemovesOnlyTheStaleTemporariesEarlierSavesOfItsFileLeft) {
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
  // Another program may be writing a recent one this moment.
  const std::vector<std::string> recent = {"ann.tax.~Fresh1", "ann.tax.~9Mins0"};
  const auto now = fs::file_time_type::clock::now();
  for (const auto& name : leftovers) WriteFileAtomically((Folder / name).string(), "half");
  for (const auto& name : others) WriteFileAtomically((Folder / name).string(), "keep");
  for (const auto& name : recent) WriteFileAtomically((Folder / name).string(), "under way");
  // Saving gives a file the current time, so the ages are set only after all the files have been
  // written.
  for (const auto& name : leftovers) fs::last_write_time(Folder / name, now - std::chrono::minutes(11));
  // These are an hour old, well past the limit, so nothing but their names can be what spares
  // them.
  for (const auto& name : others) fs::last_write_time(Folder / name, now - std::chrono::hours(1));
  fs::last_write_time(Folder / "ann.tax.~9Mins0", now - std::chrono::minutes(9));
  // The name fits the pattern and the age is past the limit, so this entry is kept for being a
  // folder.
  fs::create_directory(Folder / "ann.tax.~Folder");
  fs::last_write_time(Folder / "ann.tax.~Folder", now - std::chrono::hours(1));

  WriteFileAtomically(Path, "saved");
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(Folder / name)) << name;
  for (const auto& name : others) EXPECT_EQ(ReadFileBytes((Folder / name).string()), "keep") << name;
  for (const auto& name : recent)
    EXPECT_EQ(ReadFileBytes((Folder / name).string()), "under way") << name;
  EXPECT_TRUE(fs::is_directory(Folder / "ann.tax.~Folder"));
  EXPECT_EQ(ReadFileBytes(Path), "saved");
}

namespace {

// A whole document of one letter, with its length and letter at both ends, so
// that a torn or mixed file shows.
std::string WholeDocument(char letter, std::size_t size) {
  // For 'A' and 1000 this gives "A1000;", a thousand letters and "A1000;" again, 1012 bytes in
  // all.
  const std::string mark = std::string(1, letter) + std::to_string(size) + ";";
  return mark + std::string(size, letter) + mark;
}

// Accepts exactly four contents, two letters by two sizes. They must stay in step with what
// SaveInAChild and the test below write, or whole files would be counted as torn.
bool IsWhole(const std::string& bytes) {
  for (const char letter : {'A', 'B'})
    for (const std::size_t size : {std::size_t(1000), std::size_t(200000)})
      if (bytes == WholeDocument(letter, size)) return true;
  return false;
}

// Saves in a loop in a child process; its exit code is the number of saves
// that failed (at most 1: it stops at the first).
pid_t SaveInAChild(const std::string& path, char letter, int saves) {
  // The parent gets the child's id, or -1 when the fork failed, which callers must check. Only the
  // child goes past the next line.
  const pid_t child = fork();
  if (child != 0) return child;
  try {
    // Even rounds write the long document and odd ones the short, so the file keeps growing and
    // shrinking under its readers.
    for (int i = 0; i < saves; ++i)
      WriteFileAtomically(path, WholeDocument(letter, i % 2 ? 1000 : 200000));
  } catch (const TInOutError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    _exit(1);
  }
  // Returning instead would run the rest of the test in the child too, including TearDown, which
  // deletes the folder the others still use.
  _exit(0);
}

}  // namespace

TEST_F(AtomicFile, TwoProgramsSavingOneFileBothSucceedAndItIsAlwaysWhole) {
  // The file must exist and be whole before the children start, since the parent reads it straight
  // away.
  WriteFileAtomically(Path, WholeDocument('A', 1000));
  constexpr int Saves = 150;
  const pid_t a = SaveInAChild(Path, 'A', Saves);
  const pid_t b = SaveInAChild(Path, 'B', Saves);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);

  int torn = 0;
  // The parent reads for as long as a child runs, and WNOHANG keeps waitpid from pausing that.
  // Once a child is reaped, waitpid returns -1 for it, so it is not counted twice.
  for (int running = 2; running > 0;) {
    if (!IsWhole(ReadFileBytes(Path))) ++torn;
    for (const pid_t child : {a, b}) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) != child) continue;
      --running;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
  }
  EXPECT_EQ(torn, 0);
  EXPECT_TRUE(IsWhole(ReadFileBytes(Path)));
  EXPECT_EQ(FilesInFolder(), 1);  // no temporary left behind
}

TEST_F(AtomicFile, PrivateFilesAreTheUsersAloneAndOthersKeepTheirModeOrFollowTheUmask) {
  // The umask belongs to the whole process, so the former one is kept and put back at the end for
  // the tests that follow.
  const mode_t userMask = umask(022);
  const auto modeOf = [](const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    // The mask keeps the permission bits with the set-id and sticky bits, and drops the file type.
    return st.st_mode & 07777;
  };
  const std::string copy = (Folder / "SubmissionRequest.xml").string();
  WriteFileAtomically(copy, "<new/>", TFileAccess::OwnerOnly);
  // The umask of 022 would have given 0644, so 0600 comes from OwnerOnly.
  EXPECT_EQ(modeOf(copy), 0600u);
  chmod(copy.c_str(), 0644);  // as an older version wrote them
  // OwnerOnly also overrides the mode of an existing file, where an ordinary save keeps it.
  WriteFileAtomically(copy, "<again/>", TFileAccess::OwnerOnly);
  EXPECT_EQ(modeOf(copy), 0600u);

  WriteFileAtomically(Path, "new document");
  // A new file starts from 0666, and 0666 without the bits of 022 is 0644.
  EXPECT_EQ(modeOf(Path), 0644u);
  chmod(Path.c_str(), 0640);
  WriteFileAtomically(Path, "saved again");
  EXPECT_EQ(modeOf(Path), 0640u);
  umask(077);
  const std::string other = (Folder / "bob.tax").string();
  WriteFileAtomically(other, "new document");
  // 0666 without the bits of 077 is 0600.
  EXPECT_EQ(modeOf(other), 0600u);
  umask(userMask);
}

TEST_F(AtomicFile, WhatIsNotARegularFileIsRefusedAtOnce) {
  const std::string pipe = (Folder / "pipe.tax").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/null")}) {
    try {
      ReadFileBytes(path);  // a pipe would wait for a writer, /dev/zero never end
      ADD_FAILURE() << path << " read";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.FileName, path);
      EXPECT_NE(e.What.find("not a regular file"), std::string::npos) << e.What;
    }
  }
  // A rename would replace the pipe without complaint, so its survival shows that the target's
  // type was looked at.
  EXPECT_THROW(WriteFileAtomically(pipe, "x"), TInOutError);
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(FilesInFolder(), 1);
}

// The kernel's rule for links in sticky folders that anyone may write to: a
// link there is followed only when the user or the folder's owner made it,
// whether it stands for the file itself or for a folder on the way to it.
TEST_F(AtomicFile, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "making a link another user owns needs the superuser";
  constexpr uid_t Other = 65534;
  struct Case {
    const char* What;
    mode_t FolderMode;
    uid_t FolderOwner, LinkOwner;
    bool Followed;
  };
  // The saver is user 0. Only the first row is refused: the folder is sticky, anyone may write to
  // it, and the link belongs to neither the saver nor the folder's owner. Every other row changes
  // one of these conditions.
  const Case cases[] = {
      {"another user's link in a shared folder", 01777, 0, Other, false},
      {"the user's own link in a shared folder", 01777, Other, 0, true},
      {"the folder owner's link in a shared folder", 01777, Other, Other, true},
      {"another user's link in a folder that is not sticky", 0777, 0, Other, true},
      {"another user's link in a sticky folder only some may write", 01775, 0, Other, true},
  };
  struct Way {
    const char* What;
    const char* LinkName;  // in the shared folder
    fs::path LinkTarget;
    const char* SavedAs;  // below the shared folder
  };
  const fs::path own = Folder / "own";
  // The first way has the link as the last name of the path, the second as a folder in the middle.
  // Both lead to the same victim file.
  const Way ways[] = {
      {"the file's own link", "returnSubmissionRequest.xml", own / "victim.tax",
       "returnSubmissionRequest.xml"},
      {"a folder's link", "work", own, "work/victim.tax"},
  };
  const std::string victim = (own / "victim.tax").string();
  for (const Way& way : ways) {
    for (const Case& c : cases) {
      const std::string what = std::string(way.What) + ", " + c.What;
      fs::remove_all(own);
      fs::create_directory(own);
      WriteFileAtomically(victim, "the user's own file");
      const fs::path shared = Folder / "shared";
      fs::remove_all(shared);
      fs::create_directory(shared);
      ASSERT_EQ(chown(shared.c_str(), c.FolderOwner, c.FolderOwner), 0);
      ASSERT_EQ(chmod(shared.c_str(), c.FolderMode), 0);
      const std::string link = (shared / way.LinkName).string();
      fs::create_symlink(way.LinkTarget, link);
      // lchown changes the link itself; chown would follow it and give away the user's file or
      // folder.
      ASSERT_EQ(lchown(link.c_str(), c.LinkOwner, c.LinkOwner), 0);
      const std::string saved = (shared / way.SavedAs).string();

      if (c.Followed) {
        WriteFileAtomically(saved, "copy");
        EXPECT_EQ(ReadFileBytes(victim), "copy") << what;
        EXPECT_TRUE(fs::is_symlink(link)) << what;
        continue;
      }
      try {
        WriteFileAtomically(saved, "copy", TFileAccess::OwnerOnly);
        ADD_FAILURE() << what << ": written";
      } catch (const TInOutError& e) {
        // The error names the link and not the path asked for: saving to shared/work/victim.tax
        // must report shared/work.
        EXPECT_EQ(e.FileName, link) << what;
        EXPECT_EQ(e.What,
                  "this is a link that another user made in a shared folder, so it was not "
                  "followed and nothing was written")
            << what;
      }
      EXPECT_EQ(ReadFileBytes(victim), "the user's own file") << what;
      // The link is the only entry in the shared folder and the victim the only one in the user's,
      // so a temporary in either place would show.
      EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1)
          << what;
      EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1) << what;
    }
  }
}

// The user's own links on the way, and "." and ".." among the names, reach the
// same file.
TEST_F(AtomicFile, ASaveThroughFolderLinksReplacesTheFileInTheFolderTheyLeadTo) {
  const fs::path real = Folder / "real";
  fs::create_directories(real / "inner");
  fs::create_symlink("real/inner", Folder / "short");  // relative
  fs::create_symlink(Folder / "short", Folder / "again");  // to a link
  fs::create_symlink("..", real / "inner" / "up");      // up from where the link stands
  WriteFileAtomically((real / "ann.tax").string(), "old");

  // "again" leads through "short" to real/inner, and "up" from there to real, so the file reached
  // is real/ann.tax.
  WriteFileAtomically((Folder / "again" / "up" / "." / "ann.tax").string(), "new");
  EXPECT_EQ(ReadFileBytes((real / "ann.tax").string()), "new");
  // Here ".." is the parent of real/inner, which is real. Cancelling "again/.." as text would give
  // Folder/inner, which does not exist.
  WriteFileAtomically((Folder / "again" / ".." / "inner" / "bob.tax").string(), "made");
  EXPECT_EQ(ReadFileBytes((real / "inner" / "bob.tax").string()), "made");
  EXPECT_EQ(std::distance(fs::directory_iterator(real), fs::directory_iterator()), 2);

  const fs::path cwd = fs::current_path();
  // The working directory is shared by the whole process, so it is put back right after the save,
  // before the checks.
  fs::current_path(Folder);
  WriteFileAtomically("short/../ann.tax", "relative");  // ".." of the folder the link leads to
  fs::current_path(cwd);
  EXPECT_EQ(ReadFileBytes((real / "ann.tax").string()), "relative");
}

// A file chosen by mistake, a disk image say, is refused before it is read,
// with its size: the settings file too, which is read whole the same way.
TEST_F(AtomicFile, AFileLargerThanAnyTheProgramReadsIsRefusedAtOnceGivingItsSize) {
  struct Case {
    std::uintmax_t Size;
    const char* Shown;
  };
  // One byte over the limit is shown as 257 MB, rounded up, so the message never gives a refused
  // file the size of the limit itself. Four gigabytes would wrap to 0 in a 32-bit size.
  const Case cases[] = {{LargestFileRead + 1, "257 MB"}, {OneGB, "1024 MB"}, {4 * OneGB, "4096 MB"}};
  // Taken before the loop, so that reading even one of these files into memory would push the peak
  // past the 100 MB allowed below.
  const long before = PeakMemoryMB();
  for (const Case& c : cases) {
    MakeSparseFile(Path, "[Variables]\r\nC9=0.22\r\n", c.Size);
    const std::string message = "the file is " + std::string(c.Shown) +
                                ", more than the 256 MB any file the program reads may hold, so "
                                "it was not read";
    try {
      ReadFileBytes(Path);
      ADD_FAILURE() << c.Shown << " read";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.FileName, Path);
      EXPECT_EQ(e.What, message);
    }
    try {
      const TIniFile settings(Path);
      ADD_FAILURE() << c.Shown << " read as settings";
    } catch (const TInOutError& e) {
      EXPECT_EQ(e.What, message);
    }
    // The start of a file can still be read when the whole is refused; 11 is the length of
    // "[Variables]".
    EXPECT_EQ(ReadFileStart(Path, 11), "[Variables]");
  }
  EXPECT_LT(PeakMemoryMB() - before, 100);
  // With only two bytes in the file, asking for 11 gives those two and no error.
  MakeSparseFile(Path, "ann", 2);
  EXPECT_EQ(ReadFileStart(Path, 11), "an");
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
  // A path that cannot be resolved is an error and not a plain "no", which a caller could take for
  // leave to create the file.
  EXPECT_THROW(PathExists((Folder / "loop" / "x").string()), TInOutError);
}

namespace {

// Ids no account uses here; the kernel needs no account to check them.
constexpr uid_t Ann = 61001, Bob = 61002;
constexpr gid_t AnnsGroup = 61001, BobsGroup = 61002, Family = 61100;

struct TUser {
  uid_t Uid;
  gid_t Gid;
  std::vector<gid_t> Groups;  // besides Gid
};

// Runs what in a child process as the user; true when it returned true.
template <class F> bool AsUser(const TUser& user, F&& what) {
  const pid_t child = fork();
  if (child == 0) {
    bool ok = false;
    try {
      ok = setgroups(user.Groups.size(), user.Groups.data()) == 0 && setgid(user.Gid) == 0 &&
           setuid(user.Uid) == 0 && what();
    } catch (const TInOutError& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

// A save keeps the file open to those it was open to: its mode and group
// always, where the saver belongs to the group, and its owner where the saver
// may set it.
TEST_F(AtomicFile, ASaveKeepsTheFilesOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "saving as other users needs the superuser";
  struct Case {
    const char* What;
    gid_t Group;
    mode_t Mode;
    TUser Saver;
    uid_t Owner;  // afterwards
  };
  const TUser root{0, 0, {}};
  // Bob's save makes a new file that he owns, since only the superuser may give files away, but as
  // a member he can still set its group to Family. The superuser's saves must hand the file back
  // to Ann.
  const Case cases[] = {
      {"a family document saved by another member", Family, 0660, {Bob, BobsGroup, {Family}}, Bob},
      {"a family document saved by the superuser", Family, 0660, root, Ann},
      {"a private document saved by the superuser", AnnsGroup, 0600, root, Ann},
      {"a document with the set-group bit saved by its owner", Family, 02640, {Ann, AnnsGroup, {Family}},
       Ann},
  };
  const fs::path shared = Folder / "family";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    fs::remove_all(shared);
    fs::create_directory(shared);
    ASSERT_EQ(chown(shared.c_str(), Ann, Family), 0);
    // Family members need write permission on the folder itself, as a save creates and renames
    // entries there.
    ASSERT_EQ(chmod(shared.c_str(), 0770), 0);
    const std::string path = (shared / "ann.tax").string();
    WriteFileAtomically(path, "Ann's");
    ASSERT_EQ(chown(path.c_str(), Ann, c.Group), 0);
    ASSERT_EQ(chmod(path.c_str(), c.Mode), 0);

    EXPECT_TRUE(AsUser(c.Saver, [&] {
      WriteFileAtomically(path, "saved");
      return true;
    }));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.Owner);
    EXPECT_EQ(st.st_gid, c.Group);
    EXPECT_EQ(st.st_mode & 07777, c.Mode);
    // After Bob's save Ann no longer owns the file and gets in through the Family group; in the
    // private case she gets in as its owner.
    EXPECT_TRUE(AsUser({Ann, AnnsGroup, {Family}}, [&] { return ReadFileBytes(path) == "saved"; }))
        << "its owner cannot open it";
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);
  }
}

// Another user swaps a folder of his in a shared sticky folder for a link to
// the user's folder, again and again, while the user saves into it: the
// folder that was checked is the one written, so the swap never reaches the
// user's files.
TEST_F(AtomicFile, AFolderSwappedForALinkDuringASaveIsNeverWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "a link another user owns needs the superuser";
  constexpr uid_t Other = 65534;
  const fs::path own = Folder / "own";
  const fs::path shared = Folder / "shared";
  fs::create_directory(own);
  fs::create_directory(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const std::string victim = (own / "ann.tax").string();
  WriteFileAtomically(victim, "the user's own file");
  const fs::path work = shared / "work", link = shared / "link";

  // The child writes a byte here once its folder and link exist, so the saves do not start before
  // there is something to swap.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t swapper = fork();
  if (swapper == 0) {
    close(ready[0]);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test run cut short
    if (setgroups(0, nullptr) != 0 || setgid(Other) != 0 || setuid(Other) != 0 || mkdir(work.c_str(), 0777) != 0 ||
        symlink(own.c_str(), link.c_str()) != 0)
      _exit(1);
    chmod(work.c_str(), 0777);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    // The exchange is atomic, so the name "work" exists at every moment, as either the folder or
    // the link.
    for (;;) renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
  }
  ASSERT_GT(swapper, 0);
  // With the parent's write end closed, a child that exits early makes the read return 0 instead
  // of blocking for good.
  close(ready[1]);
  char byte = 0;
  const bool started = read(ready[0], &byte, 1) == 1;
  close(ready[0]);

  int written = 0, refused = 0;
  // How many saves are written and how many refused depends on timing, so only their sum is
  // checked. No other error message is accepted.
  for (int i = 0; started && i < 2000; ++i) {
    try {
      WriteFileAtomically((work / "ann.tax").string(), "copy");
      ++written;
    } catch (const TInOutError& e) {
      ++refused;
      EXPECT_EQ(e.What,
                "this is a link that another user made in a shared folder, so it was not "
                "followed and nothing was written");
    }
  }
  // The child is stopped and reaped before any check that may leave the test, so it cannot go on
  // swapping while TearDown removes the folder.
  kill(swapper, SIGKILL);
  waitpid(swapper, nullptr, 0);
  ASSERT_TRUE(started) << "the swapping child did not start";
  EXPECT_EQ(written + refused, 2000);
  EXPECT_EQ(ReadFileBytes(victim), "the user's own file");
  EXPECT_EQ(std::distance(fs::directory_iterator(own), fs::directory_iterator()), 1)
      << "a temporary was left in the user's folder";
}
