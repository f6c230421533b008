// The partnership's trading pages for its second and later trades, one
// trade at a time: entry i of the trade list is trade i + 1. With a single
// trade the list is empty and the pages blank. A print of all pages prints
// every further trade in turn.
#pragma once

#include "TfSA800TradeForm.h"

class TfSA800TP : public TfSA800TradeForm {
  Q_OBJECT
public:
  TfSA800TP(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
};
