// The partnership's UK land and property: furnished holiday lettings on
// page 1, other property income on page 2.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA801 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA801(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
