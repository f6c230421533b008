#include "TDateField.h"

#include "platform/core/FormatSettings.h"

namespace {

std::string DatePicture() {
  const char sep = FormatSettings().DateSeparator;
  return std::string("99") + sep + "99" + sep + "9999";
}

}  // namespace

TDateField::TDateField(int epoch, QWidget* parent)
    : TPictureField(DatePicture(), parent), DateEpoch(epoch) {}

std::string TDateField::Text() const {
  return CompleteDateText(Shown(), DateEpoch);
}

void TDateField::focusOutEvent(QFocusEvent* event) {
  TPictureField::focusOutEvent(event);
  const std::string text = Text();
  if (!text.empty()) SetText(text);
}
