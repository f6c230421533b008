#include "TRefusalLine.h"

#include "PendingEntry.h"
#include "TEntryField.h"

#include <QApplication>

#include <algorithm>

TRefusalLine::TRefusalLine(QWidget& scope, QWidget* parent, TShape shape)
    : QLabel(parent), Scope(&scope), Shape(shape) {
  setObjectName("RefusalLine");
  // However long the reason, the line never widens its window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setWordWrap(Shape == TShape::Wrapped);
  if (Shape == TShape::Wrapped) hide();
  connect(&EntryMarks(), &TEntryMarks::Changed, this, &TRefusalLine::Update);
  connect(qApp, &QApplication::focusChanged, this, &TRefusalLine::Update);
}

// A scope out of sight, or going, has nothing to say.
void TRefusalLine::Update() {
  Shown = Scope && Scope->isVisible()
              ? FirstEntry(*Scope, [](const TEntryField& field) { return field.IsMarked(); })
              : nullptr;
  Say();
}

void TRefusalLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (Shape == TShape::OneLine) Say();
}

void TRefusalLine::Say() {
  QString box = Shown ? Shown->BoxName() : QString();
  if (Shown && Shape == TShape::OneLine && isVisible()) {
    ensurePolished();  // the style sheet's font is the one drawn
    const int rest = fontMetrics().horizontalAdvance(RefusalMessage(*Shown, {}));
    box = fontMetrics().elidedText(box, Qt::ElideRight, std::max(contentsRect().width() - rest, 0));
  }
  setText(Shown ? RefusalMessage(*Shown, box) : QString());
  emit Said();
  // Shown after its text, so the window is laid out once, for the lines it has.
  if (Shape == TShape::Wrapped) setVisible(Shown);
}
