// The claim to reduce payments on account (SA303): its first page is
// filled, the second is the printed form's notes.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA303 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA303(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
};
