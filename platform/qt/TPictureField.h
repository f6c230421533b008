// An entry field with a picture: each position takes what its picture
// character allows ("9" a digit, "X" any character, "!" any character in
// upper case, "L" a letter); every other picture character stands in the
// text as it is. Text comes and goes as Windows-1252 bytes, blanks included.
// It takes whatever its picture lets through. An empty field is typed from
// its first position however it got the focus and wherever it was clicked;
// one holding text keeps the click's position.
#pragma once

#include "TEntryField.h"

#include <string>
#include <string_view>

class TPictureField : public TEntryField {
  Q_OBJECT
public:
  explicit TPictureField(std::string_view picture, QWidget* parent = nullptr);

  // As shown, with blanks where nothing was typed; "" when nothing was.
  virtual std::string Text() const;
  // Shows the text and keeps it as the owner's.
  void SetText(std::string_view text);

  static QString InputMask(std::string_view picture);

protected:
  std::string Shown() const;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  std::string Picture;
};
