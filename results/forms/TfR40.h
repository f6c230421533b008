// The claim for repayment of tax (R40), filled from the return's figures:
// several of its boxes are sums the form adds up itself.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfR40 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfR40(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
};
