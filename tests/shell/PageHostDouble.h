// A document window as a page sees it, for page tests without a main window:
// it keeps the modified flag, the link positions posted, the prompts, a
// help viewer over the shipped pages, a recording print session and a
// temporary cache folder.
#pragma once

#include "ShellTest.h"
#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/qt/TPrintSession.h"
#include "results/layouts/FormLayouts.h"
#include "shell/TDlgPrintSelection.h"
#include "shell/THelpViewer.h"
#include "shell/TPageFactory.h"
#include "shell/TfEntryForm.h"
#include "SourcePaths.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class TPageHostDouble : public TPageHost {
public:
  explicit TPageHostDouble(TTaxDocument& doc) : Doc(doc) {}

  void SetModified(bool modified) override { Doc.Modified = modified; }
  void UpdateCommandStates() override {}
  void PopupControlsMenu(const QPoint&) override {}
  void PostLinkPosition(int position) override { Posted.push_back(position); }
  TPrompts& Prompts() override { return Scripted; }
  // These are made when first asked for: the double is made before the
  // application.
  THelpViewer& Help() override {
    if (!HelpPages) HelpPages = std::make_unique<THelpViewer>(QString::fromStdString(SourcePath("data/help/")));
    return *HelpPages;
  }
  TPrintSession& PrintSession() override {
    if (!Printed) Printed = std::make_unique<TPrintSession>(TPrintSession::TTarget::Recording);
    return *Printed;
  }
  TDlgPrintSelection& PrintSelectionDialog() override {
    if (!Selection) Selection = std::make_unique<TDlgPrintSelection>(nullptr);
    return *Selection;
  }
  TFormIRFormList& FormLayouts() override { return Layouts; }
  std::string FormImageFolder() const override { return SourcePath("data/IRFORMS/"); }
  std::unique_ptr<TfEntryForm> CreatePage(int screenId, QWidget* parent) override {
    return Factory.Create(screenId, Doc, *this, parent);
  }
  const std::string& Caption() const override { return WindowCaption; }
  std::string CacheFolder() const override { return Cache.path().toStdString() + "/"; }

  TTaxDocument& Doc;
  std::vector<int> Posted;
  TScriptedPrompts Scripted;
  std::unique_ptr<THelpViewer> HelpPages;
  std::unique_ptr<TPrintSession> Printed;
  std::unique_ptr<TDlgPrintSelection> Selection;
  TFormIRFormList Layouts;
  TPageFactory Factory;
  std::string WindowCaption = "NewTaxDocument1";
  QTemporaryDir Cache;
};

// A document, a host and the program's look, as start-up leaves them.
class PageTest : public ::testing::Test {
protected:
  PageTest() {
    EnsureApplication();
    SetProgramDefaults(SourcePath("data/"));
    ConfirmAddItem = true;
  }
  ~PageTest() override { ConfirmAddItem = true; }

  TTaxDocument Doc;
  TPageHostDouble Host{Doc};
};
