// The partnership's disposals of chargeable assets, seven to a copy of
// page 1 with the total proceeds on the first; page 2 the additional
// information.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA803 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA803(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;

  int AssetCopy = 0;  // the copy of page 1 shown, from 0

protected:
  void FillPage1() override;
  void FillPage2() override;
};
