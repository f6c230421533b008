// The partnership's foreign income: savings and dividends with UK tax on
// page 1 and without on page 2, each list in rows that overflow into
// further copies; one page 3 per foreign property, chosen in the list; the
// properties' totals on page 4.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

#include <array>

class TPForeign;
class TPForeignProperty;

class TfSA802 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA802(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  // Pages 1 and 2, page 3 and page 4 as three runs.
  void PrintAllPages() override;

  // The copy of each page's lists shown, from 0; pages 1, 2 and 4.
  std::array<int, 4> Copy{};

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;
  std::string ItemLabel() const override { return "Overseas property"; }
  std::string ItemHint() const override;

private:
  TPForeign& Foreign() const;
  // The copies a page prints: its longest list's.
  int Copies(int page) const;
};
