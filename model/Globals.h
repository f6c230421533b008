// Program-wide variables that more than one layer reads. Strings start empty,
// numbers and flags at zero; start-up fills them in.
#pragma once

#include "platform/core/TIniFile.h"

#include <cstdint>
#include <memory>
#include <string>

using TColor = std::uint32_t;  // 0xRRGGBB

// The business whose profit carries Class 4 National Insurance.
struct TBusinessNIC {
  std::string BusinessName;
  double Profit = 0;
  bool IsPartnership = false;
  int ItemIndex = -1;
  bool HasPartnershipProfit = false;
};

extern std::string ProgramFolder;  // ends with "/"
extern std::string HtmlFolder;     // ProgramFolder + "HTML/"
extern std::unique_ptr<TIniFile> SettingsIni;
extern std::string DefaultFontName;
extern TColor LabelColour;
extern TColor EntryTextColour;
extern TColor PageColour;
extern TColor EntryColour;
extern std::string BlankDateShort;  // "  /  /  " with the user's separator
extern std::string BlankDate;       // BlankDateShort and two more blanks
extern bool PartnershipLayout;
extern bool OldPartnerLayout;
extern bool PrintCancelled;
extern bool ConfirmAddItem;
extern TBusinessNIC LargestTrade;

// What the main window sets when it is created: the folders and the look.
void SetProgramDefaults(const std::string& programFolder);

// Rebuilds BlankDateShort and BlankDate from the date separator in force.
void SetBlankDates();
