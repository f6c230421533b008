#include "AtomicFile.h"

#include "TInOutError.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
// named like a file this program writes and so aim the save at any file the
// user owns. The kernel refuses to follow such a link on open (protected
// links); a save that follows links itself keeps the same rule: a link there
// is followed only when its owner is the user or the folder's owner.
void RefusePlantedLink(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (stat(FolderOf(path).c_str(), &folder) != 0) Fail(path, "cannot follow the link", errno);
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (!shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid) return;
  throw TInOutError(path, 0,
                    "this is a link that another user made in a shared folder, so it was not "
                    "followed and nothing was written");
}

// A link is saved through: the file it points to is replaced, in its own
// folder, and the link stays a link.
std::string ResolveLinks(std::string path) {
  constexpr int MostLinks = 40;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    RefusePlantedLink(path, st);
    std::error_code error;
    const std::string next = std::filesystem::read_symlink(path, error).string();
    if (error) Fail(path, "cannot follow the link", error.value());
    if (links == MostLinks) Fail(path, "cannot follow the link", ELOOP);
    path = next.starts_with('/') ? next : FolderOf(path) + "/" + next;
  }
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

private:
  int Fd;
};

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
  // Looked at before it is opened: opening a pipe waits for a writer, and a
  // device may do something merely by being opened.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) Fail(path, "cannot open", errno);
  RefuseIfNotAFile(path, st);
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail(path, "cannot open", errno);
  const TFileDescriptor file(fd);
  if (fstat(fd, &st) != 0) Fail(path, "cannot open", errno);
  RefuseIfNotAFile(path, st);  // it may have been swapped since it was looked at

  std::string bytes;
  bytes.reserve(std::size_t(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(path, "cannot read", errno);
    if (n == 0) return bytes;
    bytes.append(buffer, std::size_t(n));
  }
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
