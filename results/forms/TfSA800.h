// The partnership tax return: the partnership, the questions and the first
// trade on pages 1 to 5, the short partnership statement for the trade
// chosen on pages 6 and 7 (one set per trade when printed, page 7 two
// further partners a copy) and the declaration on page 8.
#pragma once

#include "results/facsimile/TfTaxReturnForm.h"

class TPartnership;
class TTrade;

class TfSA800 : public TfTaxReturnForm {
  Q_OBJECT
public:
  TfSA800(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

  int Page7Copy = 0; // which further partners page 7 shows, from 0
  static constexpr int PartnersPerCopy = 2;

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  void FillPage5() override;
  void FillPage6() override;
  void FillPage7() override;
  void FillPage8() override;

  int ItemCount() const override;
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;
  std::string ItemLabel() const override { return "Trade"; }
  std::string ItemHint() const override;

private:
  TPartnership& Partnership() const;
  const TTrade& FirstTrade() const;
  const TTrade& ShownTrade() const;
  // Copies of page 7 for one trade: the partners after the first, two a copy.
  int Page7Copies() const;
  bool ShortStatement() const;
};
