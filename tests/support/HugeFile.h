// Files far larger than any the programs read, made at once: sparse, they
// take no room on the disk beyond their first bytes, and read as zeros after.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

inline void MakeSparseFile(const std::string& path, const std::string& start, std::uintmax_t size) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << start;
  }
  std::filesystem::resize_file(path, size);
}

// The most memory the process has held so far, in MB: what reading such a
// file whole would raise by its size.
inline long PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

constexpr std::uintmax_t OneGB = std::uintmax_t(1) << 30;
