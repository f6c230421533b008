// The two navigator files beside the program, made from the screen table:
// "screens.dat" holds one node per line with its level as leading tabs, and
// "screens.ini" maps each caption to its screen id in the section Screens.
#pragma once

#include "platform/core/TIniFile.h"

#include <string>
#include <vector>

inline constexpr char ScreensSection[] = "Screens";

std::string ScreensDatText();
std::string ScreensIniText();

struct TNavigatorNode {
  int Level = 0;
  std::string Caption;
  bool operator==(const TNavigatorNode&) const = default;
};

// A node's level is the number of tabs or blanks before its caption; blank
// lines are skipped. TInOutError when the file cannot be read.
std::vector<TNavigatorNode> ReadScreensDat(const std::string& path);
std::vector<TNavigatorNode> ParseScreensDat(const std::string& bytes);

// What a document window builds its navigator from: the nodes of
// "screens.dat" and the caption-to-id pairs of "screens.ini" in the program's
// folder. TInOutError when "screens.dat" cannot be read; a missing
// "screens.ini" gives no pairs.
struct TNavigatorFiles {
  std::vector<TNavigatorNode> Nodes;
  TIniFile::TKeyValues ScreenMap;
};

TNavigatorFiles ReadNavigatorFiles(const std::string& programFolder);
