// The filing program's calculation engine and its tax-year constants, read
// from "FR2001.INI" in the program's own folder. Without usable constants the
// run goes on with every constant 0: a prepared SA100 XML file can still be
// read, but no ".tax" document is filed.
#pragma once

#include <memory>
#include <string>

class TFiscora;

struct TFilingEngine {
  std::unique_ptr<TFiscora> Engine;
  // Why there are no constants; "" when they loaded.
  std::string NoConstants;
  // What the user is told at start; "" when all is well.
  std::string StartMessage;
};

extern const char* const NoSettingsFileMessage;

// Builds the engine; its one Reset is the caller's, once the windows stand.
TFilingEngine CreateFilingEngine(const std::string& programFolder);
