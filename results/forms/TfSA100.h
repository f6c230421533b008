// The main tax return SA100: its eight pages with the return's answers and
// figures in their boxes.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TfSA100 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA100(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  void FillPage5() override;
  void FillPage6() override;
  void FillPage7() override;
  void FillPage8() override;
};
