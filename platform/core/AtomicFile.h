// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

// False when nothing is there; TInOutError naming the path when it cannot be
// looked at (no permission on its folder, say).
bool PathExists(const std::string& path);

// TInOutError when the file cannot be opened or read, or is a folder, a pipe,
// a device or anything else that is not a regular file: those are refused
// before anything waits on them or reads without end.
std::string ReadFileBytes(const std::string& path);

// Who may read what a save writes.
enum class TFileAccess {
  AsBefore,   // the mode of the file replaced; a new file follows the umask
  OwnerOnly,  // 0600 whatever was there: the file holds personal data
};

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target. On any failure the old file is untouched, the temporary is
// gone and TInOutError says why. A read-only target, or one that is not a
// regular file, is refused. A symbolic link is followed and the file it points
// to replaced, except a link that another user made in a sticky folder anyone
// may write to (the kernel's protected-links rule), which is refused.
// Temporaries that earlier, interrupted saves of the same target left beside
// it are removed once the save has succeeded, when they are stale: a fresh
// one may be another program's save under way.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         TFileAccess access = TFileAccess::AsBefore);

// The writer fills a stream; nothing reaches the disk unless it returns.
template <class F> void SaveAtomically(const std::string& path, F&& write) {
  std::ostringstream out;
  write(out);
  WriteFileAtomically(path, out.view());
}
