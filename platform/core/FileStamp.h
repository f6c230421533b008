// What tells whether a file changed since it was last looked at: its identity,
// size and time of change. An atomic replacement is a new file, so it differs
// even within the clock's resolution.
#pragma once

#include <cstdint>
#include <string>

struct TFileStamp {
  std::uint64_t Device = 0, Inode = 0, Size = 0;
  std::int64_t Seconds = 0, Nanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};

// The empty stamp for a file that is gone or cannot be looked at.
TFileStamp StampOf(const std::string& path);
