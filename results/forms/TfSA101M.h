// The ministers of religion pages SA101M: two pages from the minister's
// record.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA101M : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA101M(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
