// What the filing program asks or tells the user while it files: the windows
// behind these are the filing program's own, and tests answer for them.
#pragma once

#include <string>

// The login dialog's values as last confirmed; the password stays in memory.
struct TLogin {
  std::string UserID;
  std::string Password;
  bool TestOnly = true;  // the "Test only" box, ticked at start
};

class TFilingPrompts {
public:
  virtual ~TFilingPrompts() = default;
  // A message box with OK.
  virtual void ShowMessage(const std::string& text) = 0;
  // The advice shown when the gateway never answered the polls, or an
  // exchange broke off; modal. whatHappened opens it, in plain words, when
  // an exchange broke off; "" after the polls.
  virtual void ShowTimeOut(const std::string& whatHappened) = 0;
  // The list of submitted documents, read from the saved list reply; not modal.
  virtual void ShowStatusReport(const std::string& path) = 0;
  // The correlation-identifier dialog; false on Cancel.
  virtual bool AskCorrelationID(std::string& id) = 0;
  // The login dialog, filled with the last values; false on Cancel, which
  // leaves them as they were.
  virtual bool AskLogin(TLogin& login) = 0;
};
