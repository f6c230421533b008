// The filing program's dialogs over a stand-in main window, with a script
// that plays the user in whatever they show modally.
#pragma once

#include "ModalScript.h"
#include "filing/ui/FilingDialogs.h"
#include "tests/platform/qt/QtApplication.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class FilingDialogsTest : public QtTest {
protected:
  static void Click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  QWidget Main;
  TFilingDialogs Dialogs{&Main};
  TModalScript Script;
};
