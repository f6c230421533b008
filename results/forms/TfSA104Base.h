// What the two partnership forms share: the item list of the partnerships
// of their version (short without partnership profit, full with it), the
// trading page they both carry at their own box numbers, and the
// additional information.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

#include <vector>

class TIndPartner;
class TPageFiller;

class TfSA104Base : public TfTaxReturnForm {
  Q_OBJECT
protected:
  TfSA104Base(TTaxDocument& doc, TPageHost& host, QWidget* parent, bool full);

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  std::string ItemHint() const override {
    return "Select the partnership whose details you wish to view/print";
  }
  void SelectItem(int index, bool inModelList) override;

  // The partnership shown; none while the version lists none.
  const TIndPartner* Partner() const;
  // The trading figures: the name and tax reference at their own boxes, the
  // rest from box first on.
  void FillTrading(TPageFiller& fill, int nameBox, int first) const;
  // The partnership's lines, after "Multiple partnerships" when the partner
  // is in more than one.
  std::string AdditionalInformation() const;

private:
  // The places in the document's partnership list of this version's
  // partnerships: an entry of the item list stands for the partnership at
  // its place, whatever its name.
  std::vector<int> Places() const;
  bool Full;
};
