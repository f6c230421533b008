// The full partnership statement: page 1 for the trade chosen, with the
// partnership's other income on the first trade's statement, and page 2
// the partners' shares of it, two partners a copy. Blank unless the
// partnership needs the full statement.
#pragma once

#include "TfSA800TradeForm.h"

class TPageFiller;
class TPartner;

class TfSA800PS : public TfSA800TradeForm {
  Q_OBJECT
public:
  TfSA800PS(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

protected:
  void FillPage1() override;
  void FillPage2() override;

private:
  // The partner in the first (slot 0) or second place of a page-2 copy.
  void FillPartner(TPageFiller& fill, int slot, const TPartner& partner);
};
