#include "TEntryField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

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
    const bool refused = !IsAccepted();
    if (Marked && !refused) Mark({});
    if (refused != Refused) {
      Refused = refused;
      emit EntryMarks().Refusing(this);
    }
  });
}

QString TEntryField::BoxName() const {
  if (!Box.isEmpty()) return Box;
  return accessibleName().isEmpty() ? objectName() : accessibleName();
}

// The kept text is the field's own form of the value (a picture field's
// blanks), so the refused text steps aside while the value is set.
void TEntryField::Load(const QString& value) {
  if (IsAccepted()) {
    setText(value);
    Keep();
    return;
  }
  const QString typed = text();
  const int cursor = cursorPosition();
  {
    const QSignalBlocker quiet(this);
    setText(value);
    Keep();
    setText(typed);
    setCursorPosition(cursor);
  }
  ShowRefusal();
}

void TEntryField::SetItem(const void* item) {
  if (item == Item) return;
  Item = item;
  if (!IsAccepted()) Discard();
}

void TEntryField::Revert() {
  Discard();
  emit textEdited(text());
}

void TEntryField::Discard() {
  setText(Kept);
  Mark({});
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
