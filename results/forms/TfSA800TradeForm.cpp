/*
 * Keeps the trade list shared by the partnership forms and turns a list entry into a trade by
 * adding FirstTrade. Printing changes the chosen trade and partner copy from sheet to sheet and
 * then restores both.
 */
#include "TfSA800TradeForm.h"

#include "TfSA800Blocks.h"
#include "model/TTaxDocument.h"

#include <algorithm>

TfSA800TradeForm::TfSA800TradeForm(TTaxDocument& doc, TPageHost& host, QWidget* parent,
                                   int firstTrade)
    : TfTaxReturnForm(doc, host, parent), FirstTrade(firstTrade) {}

TPartnership& TfSA800TradeForm::Partnership() const {
  return Doc.Partnership;
}

int TfSA800TradeForm::ItemCount() const {
  // Starting at the second trade, a partnership without trades would otherwise give -1.
  return std::max(0, Partnership().Trades.Count() - FirstTrade);
}

std::string TfSA800TradeForm::ItemName(int index) const {
  return Partnership().Trades[FirstTrade + index].Description;
}

void TfSA800TradeForm::SelectItem(int index, bool inModelList) {
  if (inModelList && index >= 0 && index < ItemCount())
    Partnership().Trades.CurrentIndex = FirstTrade + index;
}

std::string TfSA800TradeForm::ItemHint() const {
  return "Select the trade whose details you wish to view/print";
}

const TTrade& TfSA800TradeForm::ShownTrade() const {
  // Position -1 makes TradeAt return its blank trade.
  return TradeAt(Partnership(), TradeShown() ? ShownTradeIndex() : -1);
}

TPrintSheet TfSA800TradeForm::TradeSheet(int page, int number, int item, int copy) {
  // The sheet's function captures this form, which must therefore outlive the sheet.
  return {page, number, 0, [this, item, copy] {
            ChooseItem(item);
            PartnerCopy = copy;
          }};
}

void TfSA800TradeForm::PrintTradeSheets(std::vector<TPrintSheet>& sheets, int total) {
  // Saved before printing, since the sheets' functions overwrite both.
  const int keptItem = CurrentItem;
  const int keptCopy = PartnerCopy;
  CountSheets(sheets, total);
  PrintSheets(sheets);
  ChooseItem(keptItem);
  PartnerCopy = keptCopy;
}
