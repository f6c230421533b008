// What a user does on a page, for the page tests: open it, or the program on
// a document; type over a field, pick a combo box entry, run a list totaller;
// and every registered page of a range of screens opened in turn.
#pragma once

#include "PageHostDouble.h"
#include "app/PageMakers.h"
#include "pages/minicalc/TfListTotaller.h"
#include "shell/Screens.h"
#include "shell/TKelButton.h"
#include "shell/TMDIChild.h"
#include "shell/TMainForm.h"
#include "shell/TPageFactory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The document at the path in a window of the program, with every page the
// program registers; none when it did not open.
inline TMDIChild* OpenWithEveryPage(TMainForm& main, const std::string& path) {
  RegisterPageMakers(main.PageFactory);
  main.OpenDocument(path);
  return main.ActiveDocumentWindow();
}

template <class TPage> std::unique_ptr<TPage> OpenPage(TTaxDocument& doc, TPageHost& host) {
  auto page = std::make_unique<TPage>(doc, host, nullptr);
  page->show();
  page->LoadPage();
  return page;
}

// Types over what a field holds, from its start.
inline void Type(QWidget& page, const char* control, const char* text) {
  auto* field = page.findChild<QLineEdit*>(control);
  ASSERT_NE(field, nullptr) << control;
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  field->setCursorPosition(0);
  QTest::keyClicks(field, text);
}

inline void Choose(QWidget& page, const char* combo, int index) {
  auto* box = page.findChild<QComboBox*>(combo);
  box->setCurrentIndex(index);
  emit box->activated(index);
}

// Clicks a list totaller's button on the page; the totaller closes with OK
// or Cancel.
inline void RunListTotaller(TPageHostDouble& host, QWidget& page, const char* button, bool ok) {
  host.Scripted.OnExec = [ok](QDialog& dialog) {
    auto& totaller = dynamic_cast<TfListTotaller&>(dialog);
    (ok ? totaller.vbOK : totaller.vbCancel)->click();
    return totaller.result();
  };
  page.findChild<TKelButton*>(button)->click();
}

struct TOpenedPages {
  int Opened = 0;
  std::vector<std::string> Marked;  // the page classes that left the document modified
};

// Opens, each on a clean document, the page of every screen from first to
// last that the program registers.
inline TOpenedPages OpenEachPage(TTaxDocument& doc, TPageHost& host, int first, int last) {
  TPageFactory factory;
  RegisterPageMakers(factory);
  TOpenedPages result;
  for (const TScreen& screen : Screens()) {
    if (screen.Id < first || screen.Id > last || !factory.HasMaker(screen.Id)) continue;
    doc.Modified = false;
    const std::unique_ptr<TfEntryForm> page = factory.Create(screen.Id, doc, host, nullptr);
    page->show();
    page->LoadPage();
    if (doc.Modified) result.Marked.push_back(screen.PageClass);
    ++result.Opened;
  }
  return result;
}
