// The non-residence pages SA109.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

// Fills two pages of its own through the hooks of the return form base.
class TfSA109 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA109(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
