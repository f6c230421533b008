/*
 * Defines the program-wide variables and fills in the folders, the look and the blank dates. Until
 * the two functions have run, the strings are empty and the colours 0.
 */
#include "Globals.h"

#include "model/Utils.h"

std::string ProgramFolder;
std::string HtmlFolder;
std::unique_ptr<TIniFile> SettingsIni;
std::string DefaultFontName;
TColor LabelColour = 0;
TColor EntryTextColour = 0;
TColor PageColour = 0;
TColor EntryColour = 0;
std::string BlankDateShort;
std::string BlankDate;
bool PartnershipLayout = false;
bool OldPartnerLayout = false;
bool PrintCancelled = false;
bool PrintRunActive = false;
bool PrintExitPending = false;
bool ConfirmAddItem = false;
TBusinessNIC LargestTrade;

void SetProgramDefaults(const std::string& programFolder) {
  ProgramFolder = programFolder;
  // "/opt/app" becomes "/opt/app/", while a path already ending in a slash stays as it is. An
  // empty path stays empty, which makes HtmlFolder the relative "HTML/".
  if (!ProgramFolder.empty() && ProgramFolder.back() != '/') ProgramFolder += '/';
  HtmlFolder = ProgramFolder + "HTML/";
  ConfirmAddItem = true;
  // PrintRunActive is not reset here, since TPrintRun sets and restores it.
  PrintCancelled = false;
  PrintExitPending = false;
  DefaultFontName = "Verdana";
  LabelColour = 0x000080;      // navy
  EntryTextColour = 0x800000;  // maroon
  PageColour = 0xFFFFF8;       // cream
  EntryColour = 0xFFFFFF;      // white
}

void SetBlankDates() {
  BlankDate = BlankDateText();
  // Eight characters cover three pairs of blanks and two separators, leaving off the last two
  // blanks.
  BlankDateShort = BlankDate.substr(0, 8);
}
