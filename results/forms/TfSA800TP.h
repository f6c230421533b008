// The partnership's trading pages for its second and later trades, one
// trade at a time: entry i of the trade list is trade i + 1. With a single
// trade the list is empty and the pages blank. A print of all pages prints
// every further trade in turn.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TTrade;

class TfSA800TP : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA800TP(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;
  std::string ItemLabel() const override { return "Trade"; }
  std::string ItemHint() const override;

private:
  // The trade shown; none with a single trade.
  const TTrade* ShownTrade() const;
};
