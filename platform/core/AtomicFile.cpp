#include "AtomicFile.h"

#include "TInOutError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& doing, int error) {
  throw TInOutError(path, 0, doing + ": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Owns the temporary until it has been renamed into place.
class TTempFile {
public:
  explicit TTempFile(const std::string& target) : Path(target + ".~XXXXXX") {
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

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // the rename has happened; a folder we cannot open is no failure
  fsync(fd);
  close(fd);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path, "cannot open", errno);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) Fail(path, "cannot read", errno);
  return std::move(bytes).str();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  const mode_t mode = stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
  TTempFile temp(path);
  temp.Write(path, bytes);
  temp.Commit(path, mode);
  SyncFolder(FolderOf(path));
}
