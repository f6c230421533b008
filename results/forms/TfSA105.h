// The land and property pages SA105: furnished holiday lettings and other
// property income in the UK.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA105 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA105(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
