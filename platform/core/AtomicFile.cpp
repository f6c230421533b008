#include "AtomicFile.h"

#include "TInOutError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& doing, int error) {
  throw TInOutError(path, 0, doing + ": " + std::strerror(error), error);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A temporary is the target's name, ".~" and six letters or digits.
constexpr std::string_view TempMark = ".~";
constexpr std::string_view TempLetters = "XXXXXX";

bool IsTempOf(std::string_view name, std::string_view targetName) {
  if (name.size() != targetName.size() + TempMark.size() + TempLetters.size()) return false;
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

void RemoveLeftoverTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string targetName = NameOf(target);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(dir)) {
    if (!IsTempOf(entry->d_name, targetName)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime > StaleAfterSeconds) unlink(path.c_str());
  }
  closedir(dir);
}

// In a sticky folder that anyone may write to, another user can plant a link
// named like a file or folder this program writes through and so aim the save
// at any file the user owns. The kernel refuses to follow such a link on open
// (protected links); a save that follows links itself keeps the same rule: a
// link there is followed only when its owner is the user or the folder's owner.
void RefusePlantedLink(const std::string& folderPath, const std::string& link,
                       const struct stat& st) {
  struct stat folder {};
  if (stat(folderPath.c_str(), &folder) != 0) Fail(link, "cannot follow the link", errno);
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

// Every link on the way is followed here, the folders' as well as the file's
// own, each under the rule above, so the save is written along a path that
// holds no link. The file it points to is replaced in its own folder, and the
// links stay links.
std::string ResolveLinks(const std::string& path) {
  constexpr int MostLinks = 40;
  TPathNames done{path.starts_with('/'), {}};
  std::deque<std::string> todo;
  PushNames(todo, path);
  for (int links = 0; !todo.empty();) {
    std::string name = std::move(todo.front());
    todo.pop_front();
    if (name == ".") continue;
    // What is behind us holds no link, so ".." is the folder above it.
    if (name == ".." && !done.Names.empty() && done.Names.back() != "..") {
      done.Names.pop_back();
      continue;
    }
    if (name == ".." && done.Absolute) continue;  // the root's parent is the root
    const std::string folder = done.Text();
    done.Names.push_back(std::move(name));
    const std::string next = done.Text();
    struct stat st {};
    if (lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
    RefusePlantedLink(folder, next, st);
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(next, error).string();
    if (error) Fail(next, "cannot follow the link", error.value());
    if (++links > MostLinks) Fail(next, "cannot follow the link", ELOOP);
    done.Names.pop_back();
    if (target.starts_with('/')) done = {true, {}};
    PushNames(todo, target);
  }
  return done.Text();
}

bool IsReadOnly(const std::string& path, const struct stat& st) {
  // Write bits first: the superuser may write anything, yet a file marked
  // read-only for everyone is meant to stay as it is.
  return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Owns the temporary until it has been renamed into place.
class TTempFile {
public:
  explicit TTempFile(const std::string& target)
      : Path(target + std::string(TempMark) + std::string(TempLetters)) {
    Fd = mkstemp(Path.data());
    if (Fd < 0) Fail(target, "cannot create a temporary file beside it", errno);
  }
  ~TTempFile() {
    if (Fd >= 0) close(Fd);
    if (!Renamed) unlink(Path.c_str());
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;

  void Write(const std::string& target, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(Fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(target, "cannot write", errno);
      bytes.remove_prefix(std::size_t(n));
    }
  }
  void Commit(const std::string& target, mode_t mode) {
    if (fchmod(Fd, mode) != 0) Fail(target, "cannot set permissions", errno);
    if (fsync(Fd) != 0) Fail(target, "cannot flush to disk", errno);
    const int fd = Fd;
    Fd = -1;
    if (close(fd) != 0) Fail(target, "cannot close", errno);
    if (std::rename(Path.c_str(), target.c_str()) != 0) Fail(target, "cannot replace", errno);
    Renamed = true;
  }

private:
  std::string Path;
  int Fd = -1;
  bool Renamed = false;
};

void RefuseIfNotAFile(const std::string& path, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) throw TInOutError(path, 0, "this is a folder, not a file");
  if (!S_ISREG(st.st_mode)) throw TInOutError(path, 0, "not a regular file, so it was not opened");
}

class TFileDescriptor {
public:
  explicit TFileDescriptor(int fd) : Fd(fd) {}
  ~TFileDescriptor() { close(Fd); }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;

  const int Fd;
};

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
    if (fstat(File.Fd, &st) != 0) Fail(path, "cannot open", errno);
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
      const ssize_t n = ::read(File.Fd, buffer, std::size_t(wanted));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(Path, "cannot read", errno);
      if (n == 0) break;
      bytes.append(buffer, std::size_t(n));
    }
    return bytes;
  }

private:
  std::string Path;
  TFileDescriptor File;
};

[[noreturn]] void FailTooLarge(const std::string& path, std::uint64_t size) {
  constexpr std::uint64_t MB = 1024 * 1024;
  throw TInOutError(path, 0,
                    "the file is " + std::to_string((size + MB - 1) / MB) + " MB, more than the " +
                        std::to_string(LargestFileRead / MB) +
                        " MB any file the program reads may hold, so it was not read");
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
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
  const std::string target = ResolveLinks(path);
  struct stat existing {};
  const bool exists = stat(target.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode))
    throw TInOutError(target, 0, "not a regular file, so it was left as it was");
  if (exists && IsReadOnly(target, existing))
    throw TInOutError(target, 0, "the file is read-only, so it was left as it was");
  mode_t mode = exists ? existing.st_mode & 07777 : NewFileMode();
  if (access == TFileAccess::OwnerOnly) mode = S_IRUSR | S_IWUSR;
  TTempFile temp(target);
  temp.Write(target, bytes);
  temp.Commit(target, mode);
  SyncFolder(FolderOf(target));
  RemoveLeftoverTemporaries(target);
}
