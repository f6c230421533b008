// The partnership's savings income, dividends and other income, for the
// full partnership statement only: blank otherwise.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA804 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA804(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
