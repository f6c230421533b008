// A document window as a page sees it, for page tests without a main window:
// it keeps the modified flag, the link positions posted and the prompts.
#pragma once

#include "ShellTest.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "shell/TfEntryForm.h"

#include <vector>

class TPageHostDouble : public TPageHost {
public:
  explicit TPageHostDouble(TTaxDocument& doc) : Doc(doc) {}

  void SetModified(bool modified) override { Doc.Modified = modified; }
  void UpdateCommandStates() override {}
  void PopupControlsMenu(const QPoint&) override {}
  void PostLinkPosition(int position) override { Posted.push_back(position); }
  TPrompts& Prompts() override { return Scripted; }

  TTaxDocument& Doc;
  std::vector<int> Posted;
  TScriptedPrompts Scripted;
};

// A document, a host and the program's look, as start-up leaves them.
class PageTest : public ::testing::Test {
protected:
  PageTest() {
    EnsureApplication();
    SetProgramDefaults(FISCORA_DATA);
    ConfirmAddItem = true;
  }
  ~PageTest() override { ConfirmAddItem = true; }

  TTaxDocument Doc;
  TPageHostDouble Host{Doc};
};
