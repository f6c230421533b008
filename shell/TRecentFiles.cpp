/*
 * Keeps a short list of paths and moves it to and from an INI section, as a Count key and the keys
 * 0, 1 and so on. Add and Load both pass over a path that Storable refuses.
 */
#include "TRecentFiles.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace {

// A line break would split the settings line and shift the keys after it.
bool Storable(const std::string& path) {
  return !path.empty() && path.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

void TRecentFiles::Add(const std::string& path) {
  if (!Storable(path)) return;
  if (!Paths.empty() && SameText(Paths.front(), path)) return;
  // With A, B, C held, adding b gives b, A, C: the new spelling replaces the old.
  std::erase_if(Paths, [&](const std::string& p) { return SameText(p, path); });
  Paths.insert(Paths.begin(), path);
  if (int(Paths.size()) > MaxCount) Paths.resize(MaxCount);
}

void TRecentFiles::Load(const TIniFile& ini) {
  Paths.clear();
  // A Count of 9 is read as 4 and one of -1 as 0.
  const int count = std::clamp(ini.ReadInteger(RecentFilesSection, "Count", 0), 0, MaxCount);
  for (int i = 0; i < count; ++i) {
    const std::string path = ini.ReadString(RecentFilesSection, std::to_string(i), "");
    if (Storable(path)) Paths.push_back(path);
  }
}

void TRecentFiles::Save(TIniFile& ini) const {
  TIniFile::TKeyValues values{{"Count", std::to_string(Paths.size())}};
  for (std::size_t i = 0; i < Paths.size(); ++i) values.emplace_back(std::to_string(i), Paths[i]);
  ini.WriteSection(RecentFilesSection, values);
}
