// The four documents closed last, newest first, for the File menu. They are
// kept in the user's own FR2001.INI under the section and keys the program
// has always used.
#pragma once

#include "platform/core/TIniFile.h"

#include <string>
#include <vector>

inline constexpr char RecentFilesSection[] = "MainForm.mruHistoryList.Items";

class TRecentFiles {
public:
  static constexpr int MaxCount = 4;

  const std::vector<std::string>& Items() const { return Paths; }

  // A path equal to the newest one (letter case ignored) changes nothing; an
  // equal one further down moves to the top; a fifth path drops the oldest.
  void Add(const std::string& path);

  void Load(const TIniFile& ini);
  void Save(TIniFile& ini) const;  // rewrites the whole section

private:
  std::vector<std::string> Paths;
};
