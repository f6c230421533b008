#include "AtomicFile.h"

#include "TInOutError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& doing, int error) {
  throw TInOutError(path, 0, doing + ": " + std::strerror(error), error);
}

// A temporary is the target's name, ".~" and six letters or digits.
constexpr std::string_view TempMark = ".~";
constexpr std::size_t TempLetters = 6;

bool IsTempOf(std::string_view name, std::string_view targetName) {
  if (name.size() != targetName.size() + TempMark.size() + TempLetters) return false;
  if (!name.starts_with(targetName) || name.substr(targetName.size(), TempMark.size()) != TempMark)
    return false;
  for (const char c : name.substr(targetName.size() + TempMark.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Saves that were killed part-way leave their temporaries; once a save has
// succeeded they hold nothing the document needs. A recent one may belong to
// another program saving the same file this moment, so only those that have
// not been written to for a while are taken.
constexpr time_t StaleAfterSeconds = 10 * 60;

void RemoveLeftoverTemporaries(int folderFd, const std::string& targetName) {
  const int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTempOf(entry->d_name, targetName)) continue;
    struct stat st {};
    if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime > StaleAfterSeconds) unlinkat(fd, entry->d_name, 0);
  }
  closedir(dir);
}

// A descriptor, closed with it.
class TFd {
public:
  TFd() = default;
  explicit TFd(int fd) : Fd(fd) {}
  ~TFd() {
    if (Fd >= 0) close(Fd);
  }
  TFd(TFd&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
  TFd& operator=(TFd&& other) noexcept {
    if (this != &other) {
      if (Fd >= 0) close(Fd);
      Fd = std::exchange(other.Fd, -1);
    }
    return *this;
  }
  int Get() const { return Fd; }
  bool Open() const { return Fd >= 0; }

private:
  int Fd = -1;
};

// In a sticky folder that anyone may write to, another user can plant a link
// named like a file or folder this program writes through and so aim the save
// at any file the user owns. The kernel refuses to follow such a link on open
// (protected links); a save that follows links itself keeps the same rule: a
// link there is followed only when its owner is the user or the folder's owner.
void RefusePlantedLink(int folderFd, const std::string& link, const struct stat& st) {
  struct stat folder {};
  if (fstat(folderFd, &folder) != 0) Fail(link, "cannot follow the link", errno);
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (!shared || st.st_uid == geteuid() || st.st_uid == folder.st_uid) return;
  throw TInOutError(link, 0,
                    "this is a link that another user made in a shared folder, so it was not "
                    "followed and nothing was written");
}

// A path as names from the root, or from the working folder.
struct TPathNames {
  bool Absolute = false;
  std::vector<std::string> Names;

  std::string Text() const {
    std::string text = Absolute ? "/" : "";
    for (const std::string& name : Names) text += (text.empty() || text == "/" ? "" : "/") + name;
    return text.empty() ? "." : text;
  }
};

// Puts the names of path in front of those still to walk.
void PushNames(std::deque<std::string>& todo, const std::string& path) {
  std::vector<std::string> names;
  for (std::size_t pos = 0; pos <= path.size();) {
    const std::size_t slash = std::min(path.find('/', pos), path.size());
    if (slash > pos) names.push_back(path.substr(pos, slash - pos));
    pos = slash + 1;
  }
  todo.insert(todo.begin(), names.begin(), names.end());
}

// Where a save writes: the folder, held open, and the file's name in it.
struct TPlace {
  TFd Folder;
  std::string Name;
  std::string Path;  // for messages
};

TFd OpenFolder(int at, const char* name, const std::string& path) {
  TFd fd(openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Open()) Fail(path, "cannot reach its folder", errno);
  return fd;
}

std::string LinkText(int linkFd, const std::string& link) {
  std::string target(PATH_MAX, '\0');
  const ssize_t n = readlinkat(linkFd, "", target.data(), target.size());
  if (n < 0) Fail(link, "cannot follow the link", errno);
  if (std::size_t(n) >= target.size()) Fail(link, "cannot follow the link", ENAMETOOLONG);
  target.resize(std::size_t(n));
  return target;
}

// The path is walked one name at a time through open folders, each name
// looked at once, through the folder already reached: what was checked is
// what is written, whatever is swapped on the way meanwhile. Every link is
// followed here, the folders' as well as the file's own, each under the rule
// above; the file it points to is replaced in its own folder, and the links
// stay links.
TPlace Reach(const std::string& path) {
  constexpr int MostLinks = 40;
  TPathNames done{path.starts_with('/'), {}};
  TFd folder = OpenFolder(AT_FDCWD, done.Absolute ? "/" : ".", path);
  std::string pending;  // the last name walked, not yet looked at
  std::deque<std::string> todo;
  PushNames(todo, path);
  for (int links = 0;;) {
    if (!pending.empty()) {
      TFd entry(openat(folder.Get(), pending.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
      if (!entry.Open() && errno == ENOENT && todo.empty()) break;  // a new file
      if (!entry.Open()) Fail(path, "cannot reach its folder", errno);
      struct stat st {};
      if (fstat(entry.Get(), &st) != 0) Fail(path, "cannot reach its folder", errno);
      if (S_ISLNK(st.st_mode)) {
        const std::string link = done.Text();
        RefusePlantedLink(folder.Get(), link, st);
        if (++links > MostLinks) Fail(link, "cannot follow the link", ELOOP);
        const std::string target = LinkText(entry.Get(), link);
        done.Names.pop_back();
        pending.clear();
        if (target.starts_with('/')) {
          done = {true, {}};
          folder = OpenFolder(AT_FDCWD, "/", path);
        }
        PushNames(todo, target);
      } else if (todo.empty()) {
        break;  // the file itself, whatever it is: the caller looks at it
      } else if (S_ISDIR(st.st_mode)) {
        folder = OpenFolder(entry.Get(), ".", path);
        pending.clear();
      } else {
        Fail(path, "cannot reach its folder", ENOTDIR);
      }
    }
    if (todo.empty()) break;
    std::string name = std::move(todo.front());
    todo.pop_front();
    if (name == ".") continue;
    if (name == "..") {
      // What is behind us holds no link, so ".." is the folder above it; the
      // root's parent is the root.
      if (!done.Names.empty() && done.Names.back() != "..")
        done.Names.pop_back();
      else if (!done.Absolute)
        done.Names.push_back("..");
      folder = OpenFolder(folder.Get(), "..", path);
      continue;
    }
    done.Names.push_back(name);
    pending = std::move(name);
  }
  // A path that ends in the folder itself names no file in it.
  return {std::move(folder), pending.empty() ? "." : pending, done.Text()};
}

bool IsReadOnly(const TPlace& place, const struct stat& st) {
  // Write bits first: the superuser may write anything, yet a file marked
  // read-only for everyone is meant to stay as it is.
  return (st.st_mode & 0222) == 0 ||
         faccessat(place.Folder.Get(), place.Name.c_str(), W_OK, 0) != 0;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// A replaced file stays its owner's where this program may say so (the
// superuser may), and keeps its group where the user belongs to it, so that
// a document shared in a group stays open to its owner after another member
// saves it. What may not be kept becomes the saver's, as for a new file.
void KeepOwnerAndGroup(int fd, const struct stat& existing) {
  if (fchown(fd, existing.st_uid, existing.st_gid) == 0) return;
  if (fchown(fd, uid_t(-1), existing.st_gid) == 0) return;
}

// Owns the temporary until it has been renamed into place, both in the folder
// held open.
class TTempFile {
public:
  explicit TTempFile(const TPlace& place) : Place(place) {
    for (int tries = 0; Fd < 0; ++tries) {
      Name = Place.Name + std::string(TempMark) + RandomLetters();
      Fd = openat(Place.Folder.Get(), Name.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (Fd < 0 && (errno != EEXIST || tries > 100))
        Fail(Place.Path, "cannot create a temporary file beside it", errno);
    }
  }
  ~TTempFile() {
    if (Fd >= 0) close(Fd);
    if (!Renamed) unlinkat(Place.Folder.Get(), Name.c_str(), 0);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(Fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(Place.Path, "cannot write", errno);
      bytes.remove_prefix(std::size_t(n));
    }
  }
  // The owner is set before the mode: a change of owner clears the set-id bits.
  void Commit(mode_t mode, const struct stat* replaced) {
    if (replaced) KeepOwnerAndGroup(Fd, *replaced);
    if (fchmod(Fd, mode) != 0) Fail(Place.Path, "cannot set permissions", errno);
    if (fsync(Fd) != 0) Fail(Place.Path, "cannot flush to disk", errno);
    const int fd = Fd;
    Fd = -1;
    if (close(fd) != 0) Fail(Place.Path, "cannot close", errno);
    const int folder = Place.Folder.Get();
    if (renameat(folder, Name.c_str(), folder, Place.Name.c_str()) != 0)
      Fail(Place.Path, "cannot replace", errno);
    Renamed = true;
  }

private:
  static std::string RandomLetters() {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device{}());
    std::string letters(TempLetters, ' ');
    for (char& c : letters) c = Letters[random() % Letters.size()];
    return letters;
  }

  const TPlace& Place;
  std::string Name;
  int Fd = -1;
  bool Renamed = false;
};

void RefuseIfNotAFile(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw TInOutError(path, 0, "this is a folder, not a file");
  if (!S_ISREG(st.st_mode)) throw TInOutError(path, 0, "not a regular file, so it was not opened");
}

// Looked at before it is opened: opening a pipe waits for a writer, and a
// device may do something merely by being opened.
int OpenLookedAt(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Fail(path, "cannot open", errno);
  RefuseIfNotAFile(path, st);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(path, "cannot open", errno);
  return fd;
}

// A file open for reading, closed with it.
class TReadFile {
public:
  explicit TReadFile(const std::string& path) : Path(path), File(OpenLookedAt(path)) {
    struct stat st {};
    if (fstat(File.Get(), &st) != 0) Fail(path, "cannot open", errno);
    RefuseIfNotAFile(path, st);  // it may have been swapped since it was looked at
    Size = std::uint64_t(st.st_size);
  }

  std::uint64_t Size = 0;  // when it was opened

  // The bytes from where the last read stopped, at most the count given.
  std::string Read(std::uint64_t most) {
    std::string bytes;
    bytes.reserve(std::size_t(std::min(Size, most)));
    char buffer[1 << 16];
    while (bytes.size() < most) {
      const std::uint64_t wanted = std::min<std::uint64_t>(sizeof buffer, most - bytes.size());
      const ssize_t n = ::read(File.Get(), buffer, std::size_t(wanted));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(Path, "cannot read", errno);
      if (n == 0) break;
      bytes.append(buffer, std::size_t(n));
    }
    return bytes;
  }

private:
  std::string Path;
  TFd File;
};

[[noreturn]] void FailTooLarge(const std::string& path, std::uint64_t size) {
  constexpr std::uint64_t MB = 1024 * 1024;
  throw TInOutError(path, 0,
                    "the file is " + std::to_string((size + MB - 1) / MB) + " MB, more than the " +
                        std::to_string(LargestFileRead / MB) +
                        " MB any file the program reads may hold, so it was not read");
}

void SyncFolder(int folderFd) {
  const int fd = openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename has happened; a folder we cannot open is no failure
  fsync(fd);
  close(fd);
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return true;
  if (errno == ENOENT || errno == ENOTDIR) return false;
  Fail(path, "cannot open", errno);
}

std::string ReadFileBytes(const std::string& path) {
  TReadFile file(path);
  if (file.Size > LargestFileRead) FailTooLarge(path, file.Size);
  // One byte more than may be: a file that grows while it is read is caught too.
  std::string bytes = file.Read(LargestFileRead + 1);
  if (bytes.size() > LargestFileRead) FailTooLarge(path, bytes.size());
  return bytes;
}

std::string ReadFileStart(const std::string& path, std::size_t count) {
  return TReadFile(path).Read(count);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, TFileAccess access) {
  const TPlace place = Reach(path);
  struct stat existing {};
  const bool exists =
      fstatat(place.Folder.Get(), place.Name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && !S_ISREG(existing.st_mode))
    throw TInOutError(place.Path, 0, "not a regular file, so it was left as it was");
  if (exists && IsReadOnly(place, existing))
    throw TInOutError(place.Path, 0, "the file is read-only, so it was left as it was");
  mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
  if (access == TFileAccess::OwnerOnly) mode = S_IRUSR | S_IWUSR;
  TTempFile temp(place);
  temp.Write(bytes);
  temp.Commit(mode, exists ? &existing : nullptr);
  SyncFolder(place.Folder.Get());
  RemoveLeftoverTemporaries(place.Folder.Get(), place.Name);
}
