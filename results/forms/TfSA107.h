// The trusts and estates pages SA107.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA107 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA107(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
