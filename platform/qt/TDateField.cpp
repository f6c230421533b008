#include "TDateField.h"

#include "platform/core/FormatSettings.h"

#include <QFocusEvent>

namespace {

const QString RefusedHint = "Not a valid date";
const QString RefusedLook = "TDateField { border: 1px solid #d00000; }";

std::string DatePicture() {
  const char sep = FormatSettings().DateSeparator;
  return std::string("99") + sep + "99" + sep + "9999";
}

}  // namespace

TDateField::TDateField(int epoch, QWidget* parent)
    : TPictureField(DatePicture(), parent), DateEpoch(epoch) {
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (IsAccepted()) emit DateEdited();
  });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (Marked && IsAccepted()) Mark(false);
  });
}

std::string TDateField::Text() const {
  return CompleteDateText(Shown(), DateEpoch);
}

bool TDateField::IsAccepted() const {
  return IsAcceptedDate(Shown(), DateEpoch);
}

// A pop-up menu over the field is no leaving.
void TDateField::focusOutEvent(QFocusEvent* event) {
  TPictureField::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) return;
  if (!IsAccepted()) {
    Mark(true);
    return;
  }
  const std::string text = Text();
  if (!text.empty()) SetText(text);
}

void TDateField::Mark(bool refused) {
  if (refused == Marked) return;
  Marked = refused;
  if (refused) OwnHint = toolTip();
  setToolTip(refused ? RefusedHint : OwnHint);
  setStyleSheet(refused ? RefusedLook : QString());
}
