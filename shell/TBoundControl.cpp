#include "TBoundControl.h"

#include "TfDlgAddInfo.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TEntryField.h"
#include "platform/qt/TNumericField.h"
#include "platform/qt/TPictureField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Choosing a radio button unchooses its neighbours; a chosen one can only be
// unchosen with their exclusion off.
void SetRadio(QRadioButton& radio, bool chosen) {
  if (chosen) {
    radio.setChecked(true);
    return;
  }
  radio.setAutoExclusive(false);
  radio.setChecked(false);
  radio.setAutoExclusive(true);
}

}  // namespace

bool TBoundControl::Accepted() const {
  auto* entry = qobject_cast<TEntryField*>(Input);
  return !entry || entry->IsAccepted();
}

void TBoundControl::SetItem(const void* record) {
  if (auto* entry = qobject_cast<TEntryField*>(Input)) entry->SetItem(record);
}

std::string TBoundControl::Text() const {
  std::string text;
  if (auto* picture = qobject_cast<TPictureField*>(Input))
    text = picture->Text();
  else if (auto* line = qobject_cast<QLineEdit*>(Input))
    text = FromQt(line->text());
  else if (auto* shown = qobject_cast<QLabel*>(Input))
    text = FromQt(shown->text());
  const int limit = Info.Options.MaxLength;
  if (limit > 0 && int(text.size()) > limit) text.resize(std::size_t(limit));
  return text;
}

void TBoundControl::SetText(std::string_view text) {
  if (auto* picture = qobject_cast<TPictureField*>(Input))
    picture->SetText(text);
  else if (auto* line = qobject_cast<QLineEdit*>(Input))
    line->setText(ToQt(text));
  else if (auto* shown = qobject_cast<QLabel*>(Input))
    shown->setText(ToQt(text));
}

double TBoundControl::Number() const {
  if (auto* number = qobject_cast<TNumericField*>(Input)) return number->Value();
  return 0;
}

void TBoundControl::SetNumber(double value) {
  if (auto* number = qobject_cast<TNumericField*>(Input)) number->SetValue(value);
}

int TBoundControl::Integer() const {
  if (auto* number = qobject_cast<TNumericField*>(Input)) return number->IntegerValue();
  if (auto* button = qobject_cast<QAbstractButton*>(Input)) return button->isChecked() ? 1 : 0;
  if (auto* combo = qobject_cast<QComboBox*>(Input)) return combo->currentIndex();
  return 0;
}

void TBoundControl::SetInteger(int value) {
  if (auto* number = qobject_cast<TNumericField*>(Input)) {
    number->SetValue(value);
  } else if (auto* radio = qobject_cast<QRadioButton*>(Input)) {
    SetRadio(*radio, value == 1);
  } else if (auto* check = qobject_cast<QCheckBox*>(Input)) {
    check->setChecked(value == 1);
  } else if (auto* combo = qobject_cast<QComboBox*>(Input)) {
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
  }
}

TStringList TBoundControl::Lines() const {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(Input)) return MemoLines(memo->toPlainText());
  return {};
}

// Only the user's typing reports a change.
void TBoundControl::SetLines(const TStringList& lines) {
  auto* memo = qobject_cast<QPlainTextEdit*>(Input);
  if (!memo) return;
  const QSignalBlocker quiet(memo);
  memo->setPlainText(MemoText(lines));
}

void TBoundControl::Clear() {
  switch (FieldTypeFor(Info.Kind)) {
  case TFieldType::None:
    break;
  case TFieldType::Text:
    SetText("");
    break;
  case TFieldType::Number:
    SetNumber(0);
    break;
  case TFieldType::Integer:
    SetInteger(Info.Kind == TKind::Choice ? -1 : 0);
    break;
  case TFieldType::Lines:
    SetLines({});
    break;
  }
}

// A text the field refused goes with the field out of the user's reach: the
// store keeps the document's value, as the field shows again.
void TBoundControl::PutBackRefused() {
  auto* entry = qobject_cast<TEntryField*>(Input);
  if (entry && !entry->IsAccepted()) entry->Revert();
}

// The page's style sheet greys what is disabled.
void TBoundControl::SetEnabledLook(bool enabled) {
  if (!enabled) PutBackRefused();
  Input->setEnabled(enabled);
  Input->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
  if (Label) Label->setEnabled(enabled);
}

void TBoundControl::SetShown(bool shown) {
  if (!shown) PutBackRefused();
  Input->setVisible(shown);
  if (Label) Label->setVisible(shown);
}
