// What a user does on a page, for the page tests: open it, type over a
// field, pick a combo box entry.
#pragma once

#include "PageHostDouble.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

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
