#include "TRefusalLine.h"

#include "PendingEntry.h"
#include "TEntryField.h"

#include <QApplication>

TRefusalLine::TRefusalLine(QWidget& scope, QWidget* parent) : QLabel(parent), Scope(&scope) {
  setObjectName("RefusalLine");
  // However long the reason, the line never widens its window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  connect(&EntryMarks(), &TEntryMarks::Changed, this, &TRefusalLine::Update);
  connect(qApp, &QApplication::focusChanged, this, &TRefusalLine::Update);
}

// A scope out of sight, or going, has nothing to say.
void TRefusalLine::Update() {
  TEntryField* shown = nullptr;
  if (Scope && Scope->isVisible()) {
    auto* focused = qobject_cast<TEntryField*>(QApplication::focusWidget());
    if (focused && focused->IsMarked() && Scope->isAncestorOf(focused)) shown = focused;
    for (TEntryField* field : Scope->findChildren<TEntryField*>()) {
      if (shown) break;
      if (field->IsMarked() && Scope->isAncestorOf(field)) shown = field;
    }
  }
  setText(shown ? RefusalMessage(*shown) : QString());
}
