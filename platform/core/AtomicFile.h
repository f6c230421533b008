// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

// False when nothing is there; TInOutError naming the path when it cannot be
// looked at (no permission on its folder, say).
bool PathExists(const std::string& path);

// The most a file read whole may hold: far more than the largest return,
// settings or XML file could, yet little enough that a file chosen by
// mistake is refused before it fills the memory.
constexpr std::uint64_t LargestFileRead = std::uint64_t(256) * 1024 * 1024;

// TInOutError when the file cannot be opened or read, or is a folder, a pipe,
// a device or anything else that is not a regular file: those are refused
// before anything waits on them or reads without end. A file larger than
// LargestFileRead is refused, with its size, before it is read.
std::string ReadFileBytes(const std::string& path);
// At most the first count bytes, with the refusals above: enough to tell
// what a file is before reading it all.
std::string ReadFileStart(const std::string& path, std::size_t count);

// Who may read what a save writes.
enum class TFileAccess {
  AsBefore,   // the mode of the file replaced; a new file follows the umask
  OwnerOnly,  // 0600 whatever was there: the file holds personal data
};

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target. On any failure the old file is untouched, the temporary is
// gone and TInOutError says why. A read-only target, or one that is not a
// regular file, is refused. Symbolic links are followed and the file they
// point to replaced, except a link that another user made in a sticky folder
// anyone may write to (the kernel's protected-links rule), which is refused
// wherever it stands on the way: as the file's own name or as a folder's.
// The path is walked through open folders, and the temporary is made and
// renamed in the folder that was checked, so a link swapped in on the way
// meanwhile changes nothing. A replaced file keeps its mode, its group where
// the user belongs to it and its owner where the program may set it.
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
