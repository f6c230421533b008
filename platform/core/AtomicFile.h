// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

// False when nothing is there; TInOutError naming the path when it cannot be
// looked at (no permission on its folder, say).
bool PathExists(const std::string& path);

// TInOutError when the file cannot be opened or read, or is a folder.
std::string ReadFileBytes(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target. On any failure the old file is untouched, the temporary is
// gone and TInOutError says why. An existing target keeps its permissions; a
// read-only one is refused. A symbolic link is followed and the file it points
// to replaced. Temporaries that earlier, interrupted saves of the same target
// left beside it are removed once the save has succeeded.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The writer fills a stream; nothing reaches the disk unless it returns.
template <class F> void SaveAtomically(const std::string& path, F&& write) {
  std::ostringstream out;
  write(out);
  WriteFileAtomically(path, out.view());
}
