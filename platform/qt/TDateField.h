// The date entry field: "dd/mm/yyyy" with the user's date separator. A
// two-digit year is widened from the field's epoch, 1910 on pages and 2000
// in mini-calculators, both on leaving the field and whenever the text is
// read, so a page stored while the field still has the focus stores the
// whole year.
#pragma once

#include "DateText.h"
#include "TPictureField.h"

class TDateField : public TPictureField {
  Q_OBJECT
public:
  explicit TDateField(int epoch = PageDateEpoch, QWidget* parent = nullptr);

  std::string Text() const override;
  int Epoch() const { return DateEpoch; }

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  int DateEpoch;
};
