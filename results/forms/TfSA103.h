// The self-employment pages, one set of four per business: details and
// capital allowances, the accounts, the adjustments with Class 4, and the
// balance sheet.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TBusiness;

class TfSA103 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA103(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  int ItemCount() const override;
  std::string ItemName(int index) const override;
  std::string ItemHint() const override {
    return "Select the business whose details you wish to view/print";
  }
  void SelectItem(int index, bool inModelList) override;

private:
  // The business shown; none before the list has one.
  const TBusiness* Business() const;
  // The full account: itemised expenses, or a turnover not below the limit.
  bool FullAccount(const TBusiness& business) const;
};
