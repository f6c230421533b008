// The filing program's prompts answered by a test: what is shown is recorded.
#pragma once

#include "filing/core/FilingPrompts.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TFakePrompts : public TFilingPrompts {
public:
  std::vector<std::string> Messages;
  std::vector<std::string> TimeOuts;  // what happened, as each time-out advice told it
  std::vector<std::string> StatusReports;
  TLogin Typed{"ANN01", "pa55&<word>", true};
  bool LoginOK = true;
  // The correlation dialog's answers in turn; "" or none left is Cancel.
  std::deque<std::string> Identifiers;
  // Runs while the time-out advice is shown, as its modal loop would.
  std::function<void()> WhileTimeOutShown;

  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void ShowTimeOut(const std::string& whatHappened) override {
    TimeOuts.push_back(whatHappened);
    if (WhileTimeOutShown) WhileTimeOutShown();
  }
  void ShowStatusReport(const std::string& path) override { StatusReports.push_back(path); }
  bool AskCorrelationID(std::string& id) override {
    if (Identifiers.empty()) return false;
    const std::string answer = Identifiers.front();
    Identifiers.pop_front();
    if (answer.empty()) return false;
    id = answer;
    return true;
  }
  bool AskLogin(TLogin& login) override {
    if (LoginOK) login = Typed;
    return LoginOK;
  }
};
