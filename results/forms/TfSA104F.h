// The full partnership pages, one set of four per partnership with savings
// or other untaxed income.
#pragma once

#include "TfSA104Base.h"

class TfSA104F : public TfSA104Base {
  Q_OBJECT
public:
  TfSA104F(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
};
