/*
 * Builds a file's stamp from stat, which follows symbolic links, so the target is what gets
 * compared.
 */
#include "FileStamp.h"

#include <sys/stat.h>

TFileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), std::uint64_t(st.st_size),
          std::int64_t(st.st_mtim.tv_sec), std::int64_t(st.st_mtim.tv_nsec)};
}
