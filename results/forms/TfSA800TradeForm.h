// The partnership forms that show one trade at a time, chosen in a list of
// the trades from a first one on: SA800 and SA800PS list every trade,
// SA800TP those after the first.
#pragma once

#include "results/facsimile/Copies.h"
#include "results/facsimile/TfTaxReturnForm.h"

#include <vector>

class TPartnership;
class TTrade;

class TfSA800TradeForm : public TfTaxReturnForm {
  Q_OBJECT
public:
  // Entry i of the list is the trade at position firstTrade + i.
  TfSA800TradeForm(TTaxDocument& doc, TPageHost& host, QWidget* parent, int firstTrade);

  // Which partners a statement page shows, two a copy, from 0.
  int PartnerCopy = 0;
  static constexpr int PartnersPerCopy = 2;

protected:
  int ItemCount() const override;
  std::string ItemName(int index) const override;
  void SelectItem(int index, bool inModelList) override;
  std::string ItemLabel() const override { return "Trade"; }
  std::string ItemHint() const override;

  TPartnership& Partnership() const;
  // The trade shown: a blank one when the list is empty.
  const TTrade& ShownTrade() const;
  bool TradeShown() const { return CurrentItem >= 0 && CurrentItem < ItemCount(); }
  // Its position in the partnership's trades, which is also its position in
  // every partner's statement.
  int ShownTradeIndex() const { return FirstTrade + CurrentItem; }

  // A printed sheet of the page for entry `item` and partner copy `copy`,
  // titled with copy number `number` (0 for none).
  TPrintSheet TradeSheet(int page, int number, int item, int copy);
  // Prints the sheets; the trade and partner copy shown come back after.
  void PrintTradeSheets(std::vector<TPrintSheet>& sheets, int total);

private:
  int FirstTrade;
};
