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
extern bool PrintCancelled;  // the progress dialog's Cancel: the form's run ends after its page
// From a print run's first page to its end. The run lets events through
// after every page, so the windows refuse meanwhile whatever would free the
// page that prints: screen changes, closing, other print commands.
extern bool PrintRunActive;
// An exit asked for during a run: every run ends after its page, a
// selection's later forms included, and the exit follows.
extern bool PrintExitPending;
extern bool ConfirmAddItem;
extern TBusinessNIC LargestTrade;

// Marks a print run for as long as it lasts, whatever ends it. Runs nest (a
// print command, a selection's forms, an item's pages); the outermost clears
// the mark.
class TPrintRun {
public:
  TPrintRun() : Outer(PrintRunActive) { PrintRunActive = true; }
  ~TPrintRun() { PrintRunActive = Outer; }
  TPrintRun(const TPrintRun&) = delete;
  TPrintRun& operator=(const TPrintRun&) = delete;

private:
  bool Outer;
};

// What the main window sets when it is created: the folders and the look.
void SetProgramDefaults(const std::string& programFolder);

// Rebuilds BlankDateShort and BlankDate from the date separator in force.
void SetBlankDates();
