#include "TfSA800TP.h"

#include "TfSA800Blocks.h"
#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

#include <algorithm>

TfSA800TP::TfSA800TP(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  if (ItemCount() == 0) BuildItemList(); // shown, and empty
  Start(4, "SA800TP");
}

int TfSA800TP::ItemCount() const {
  return std::max(0, Doc.Partnership.Trades.Count() - 1);
}

std::string TfSA800TP::ItemName(int index) const {
  return Doc.Partnership.Trades[index + 1].Description;
}

void TfSA800TP::SelectItem(int index, bool inModelList) {
  if (inModelList && index >= 0 && index < ItemCount())
    Doc.Partnership.Trades.CurrentIndex = index + 1;
}

std::string TfSA800TP::ItemHint() const {
  return "Select the trade whose details you wish to view/print";
}

const TTrade* TfSA800TP::ShownTrade() const {
  if (CurrentItem < 0 || CurrentItem >= ItemCount()) return nullptr;
  return &Doc.Partnership.Trades[CurrentItem + 1];
}

void TfSA800TP::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TTrade* trade = ShownTrade();
  if (!trade) return;
  FillTradeDetails(fill, 0, Doc.Partnership, *trade);
  if (trade->FullDetailsNotRequired == 0) FillCapitalAllowances(fill, 10, *CalcEngine, *trade);
}

void TfSA800TP::FillPage2() {
  TPageFiller fill(*LayoutPage);
  if (const TTrade* trade = ShownTrade()) FillAccounts(fill, *CalcEngine, *trade);
}

void TfSA800TP::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TTrade* trade = ShownTrade();
  if (!trade) return;
  FillTradeResults(fill, *CalcEngine, *trade);
  fill.Lines(6, trade->AdditionalInformation);
}

void TfSA800TP::FillPage4() {
  TPageFiller fill(*LayoutPage);
  const TTrade* trade = ShownTrade();
  if (!trade) return;
  if (trade->FullDetailsNotRequired == 0) FillBalanceSheet(fill, 0, *trade);
  fill.Money(17, trade->TradeCharges);
}
