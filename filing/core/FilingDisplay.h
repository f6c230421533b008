// The main window's panes as the exchange writes to them.
#pragma once

#include "filing/core/Receipts.h"

#include <string>

class TStringList;

class TFilingDisplay {
public:
  virtual ~TFilingDisplay() = default;
  // One line of the "Connection progress" log.
  virtual void LogProgress(const std::string& line) = 0;
  virtual void ClearLog() = 0;
  // The session response rebuilt from its receipt lines.
  virtual void ShowSessionResponse(const TStringList& receiptLines) = 0;
  // A reply parsed in manual mode, as indented text.
  virtual void ShowManualReply(const std::string& text) = 0;
  // The "Current file" and "Taxpayer" fields and the date and time now, in
  // the user's format; the exchange adds the identifier and the reference.
  virtual TReceiptContext ReceiptContext() = 0;
};
