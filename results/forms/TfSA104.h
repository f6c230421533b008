// The short partnership pages, one set of two per partnership without
// savings or other untaxed income.
#pragma once

#include "TfSA104Base.h"

class TfSA104 : public TfSA104Base {
  Q_OBJECT
public:
  TfSA104(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
};
