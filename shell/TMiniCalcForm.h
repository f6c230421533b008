// A mini-calculator's fields declared as tables of bindings, as a page's
// are: the page base builds, loads and stores them inside the dialog's body,
// and every edit marks the document at once. Two-digit years mean 20xx and
// whole numbers stop at nine digits.
#pragma once

#include "TfEntryForm.h"

class TMiniCalcForm : public TfEntryForm {
  Q_OBJECT
public:
  TMiniCalcForm(TTaxDocument& doc, TPageHost& host, QWidget* body);

  using TfEntryForm::Bind;
  using TfEntryForm::SetDependentsEnabled;

protected:
  // The dialog's plain body shows through, not the page's tiles.
  void paintEvent(QPaintEvent*) override {}
};
