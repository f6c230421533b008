#include "TEntryField.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace {

const QString RefusedLook = "QLineEdit { border: 1px solid #d00000; }";

}  // namespace

TEntryMarks& EntryMarks() {
  static TEntryMarks marks;
  return marks;
}

TEntryField::TEntryField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (IsAccepted()) emit Edited();
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Marked && IsAccepted()) Mark({});
  });
}

QString TEntryField::BoxName() const {
  if (!Box.isEmpty()) return Box;
  return accessibleName().isEmpty() ? objectName() : accessibleName();
}

void TEntryField::Revert() {
  setText(Kept);
  Mark({});
  emit textEdited(text());
}

// A pop-up menu over the field is no leaving.
void TEntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  const QString refusal = Refusal();
  Mark(refusal);
  if (refusal.isEmpty()) Tidy();
}

// Esc with nothing to put back goes on to the window: a dialog closes.
void TEntryField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
      (text() != Kept || Marked)) {
    Revert();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEntryField::Mark(const QString& refusal) {
  const bool refused = !refusal.isEmpty();
  if (refused && !Marked) OwnHint = toolTip();
  const bool news = refused != Marked || (refused && refusal != toolTip());
  if (refused || Marked) setToolTip(refused ? refusal : OwnHint);
  if (refused != Marked) setStyleSheet(refused ? RefusedLook : QString());
  Marked = refused;
  if (news) emit EntryMarks().Changed(this);
}
