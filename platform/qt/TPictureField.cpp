#include "TPictureField.h"

#include "QtText.h"

namespace {

bool IsPlaceholder(char c) {
  return c == '9' || c == 'X' || c == '!' || c == 'L';
}

// Characters with a meaning of their own in a Qt input mask.
bool IsMaskMeta(char c) {
  return std::string_view("AaNnXx90Dd#HhBb><!\\[]{};").find(c) != std::string_view::npos;
}

}  // namespace

TPictureField::TPictureField(std::string_view picture, QWidget* parent)
    : TEntryField(parent), Picture(picture) {
  setInputMask(InputMask(picture));
}

QString TPictureField::InputMask(std::string_view picture) {
  std::string mask;
  for (const char c : picture) {
    switch (c) {
    case '9':
      mask += '0';
      break;  // a digit, not required
    case 'X':
      mask += 'x';
      break;  // any character, not required
    case '!':
      mask += ">x!";
      break;  // the same, upper-cased
    case 'L':
      mask += 'a';
      break;  // a letter, not required
    default:
      if (IsMaskMeta(c)) mask += '\\';
      mask += c;
    }
  }
  return ToQt(mask + "; ");
}

std::string TPictureField::Shown() const {
  return FromQt(displayText());
}

std::string TPictureField::Text() const {
  const std::string shown = Shown();
  for (std::size_t i = 0; i < shown.size() && i < Picture.size(); ++i)
    if (IsPlaceholder(Picture[i]) && shown[i] != ' ') return shown;
  return "";
}

void TPictureField::SetText(std::string_view text) {
  Load(ToQt(text));
}

// The mask keeps the cursor where it was or puts it where the click fell,
// and digits typed past the last blank would go nowhere.
void TPictureField::focusInEvent(QFocusEvent* event) {
  TEntryField::focusInEvent(event);
  if (Text().empty()) setCursorPosition(0);
}

void TPictureField::mousePressEvent(QMouseEvent* event) {
  TEntryField::mousePressEvent(event);
  if (Text().empty()) setCursorPosition(0);
}
