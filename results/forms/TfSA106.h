// The foreign supplementary pages: foreign income by country on pages 1 to
// 3, one page 4 per property abroad and the property totals on page 5. A
// list longer than its rows prints on further copies of its page.
#pragma once

#include "results/facsimile/Copies.h"
#include "results/facsimile/TfTaxReturnForm.h"

#include <array>

class TForeignProperty;
class TPageFiller;

class TfSA106 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA106(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  // The item lists that fill rows, in page order.
  enum TRowList {
    Savings,
    Dividends,
    RemittanceDividends,
    Pensions,
    Benefits,
    TrustOtherIncome,
    TrustDividends,
    TaxCredits,
    GainsTaxCredits,
    Properties,
    RowListCount
  };
  static const std::array<TRowRule, RowListCount> RowRules;

  // The copy each list shows: 0 but inside a print run.
  std::array<int, RowListCount> CopyIndex{};

  // The copies a page prints: page 4 once per property.
  int PageCopies(int page) const;

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  void FillPage5() override;

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  std::string ItemLabel() const override;
  std::string ItemHint() const override;
  void SelectItem(int index, bool inModelList) override;

private:
  int ItemsIn(TRowList list) const;
  // Shows copy k of every list of the page.
  void ShowCopy(int page, int copy);
  TForeignProperty& CurrentProperty() const;
  void FillPropertyBoxes(TPageFiller& fill) const;
};
