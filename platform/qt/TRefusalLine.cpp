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
  const TEntryField* shown =
      Scope && Scope->isVisible()
          ? FirstEntry(*Scope, [](const TEntryField& field) { return field.IsMarked(); })
          : nullptr;
  setText(shown ? RefusalMessage(*shown) : QString());
}
