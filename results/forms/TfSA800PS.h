// The full partnership statement: page 1 for the trade chosen, with the
// partnership's other income on the first trade's statement, and page 2
// the partners' shares of it, two partners a copy. Blank unless the
// partnership needs the full statement.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TPageFiller;
class TPartner;
class TPartnership;

class TfSA800PS : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA800PS(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

  int Page2Copy = 0; // which partners page 2 shows, from 0
  static constexpr int PartnersPerCopy = 2;

protected:
  void FillPage1() override;
  void FillPage2() override;

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;
  std::string ItemLabel() const override { return "Trade"; }
  std::string ItemHint() const override;

private:
  TPartnership& Partnership() const;
  // The partner in the first (slot 0) or second place of a page-2 copy.
  void FillPartner(TPageFiller& fill, int slot, const TPartner& partner);
};
