#include "TEntryField.h"

#include <QFocusEvent>

namespace {

const QString RefusedLook = "QLineEdit { border: 1px solid #d00000; }";

}  // namespace

TEntryField::TEntryField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (IsAccepted()) emit Edited();
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Marked && IsAccepted()) Mark({});
  });
}

// A pop-up menu over the field is no leaving.
void TEntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  const QString refusal = Refusal();
  Mark(refusal);
  if (refusal.isEmpty()) Tidy();
}

void TEntryField::Mark(const QString& refusal) {
  const bool refused = !refusal.isEmpty();
  if (refused && !Marked) OwnHint = toolTip();
  if (refused || Marked) setToolTip(refused ? refusal : OwnHint);
  if (refused != Marked) setStyleSheet(refused ? RefusedLook : QString());
  Marked = refused;
}
