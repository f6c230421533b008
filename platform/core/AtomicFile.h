// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

// TInOutError when the file cannot be opened or read.
std::string ReadFileBytes(const std::string& path);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target. On any failure the old file is untouched, the temporary is
// gone and TInOutError says why. An existing target keeps its permissions.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The writer fills a stream; nothing reaches the disk unless it returns.
template <class F> void SaveAtomically(const std::string& path, F&& write) {
  std::ostringstream out;
  write(out);
  WriteFileAtomically(path, out.view());
}
