// The filing program's start: the calculation engine with the tax-year
// constants of "FR2001.INI" in the program's own folder, then the window.
// Without usable constants the run goes on with every constant 0: a prepared
// SA100 XML file can still be read, but no ".tax" document is filed.
#pragma once

#include "TMainForm.h"
#include "engine/TFiscora.h"

#include <memory>
#include <string>

struct TFilingEngine {
  std::unique_ptr<TFiscora> Engine;
  // Why there are no constants; "" when they loaded.
  std::string NoConstants;
  // What the user is told at start; "" when all is well.
  std::string StartMessage;
};

extern const char* const NoSettingsFileMessage;

// Builds the engine; its one Reset comes once the windows stand.
TFilingEngine CreateFilingEngine(const std::string& programFolder);

// The window and its dialogs over the engine; the start message told, then
// the engine's one Reset, with no document attached yet.
std::unique_ptr<TMainForm> OpenFilingWindow(TFilingFolders folders, const TFilingEngine& engine,
                                            TFilingPorts ports);
