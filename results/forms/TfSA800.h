// The partnership tax return: the partnership, the questions and the first
// trade on pages 1 to 5, the short partnership statement for the trade
// chosen on pages 6 and 7 (one set per trade when printed, page 7 two
// further partners a copy) and the declaration on page 8.
#pragma once

#include "TfSA800TradeForm.h"

class TfSA800 : public TfSA800TradeForm {
  Q_OBJECT
public:
  TfSA800(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void PrintPages(int from, int to) override;
  void PrintAllPages() override;

protected:
  void FillPage1() override;
  void FillPage2() override;
  void FillPage3() override;
  void FillPage4() override;
  void FillPage5() override;
  void FillPage6() override;
  void FillPage7() override;
  void FillPage8() override;

private:
  const TTrade& FirstTrade() const;
  // Copies of page 7 for one trade: the partners after the first, two a copy.
  int Page7Copies() const;
  bool ShortStatement() const;
};
