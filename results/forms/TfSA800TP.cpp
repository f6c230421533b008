/*
 * Fills the four trading pages for the further trade chosen in the list, using the same block
 * functions as SA800 but other first boxes. Every page checks TradeShown before it fills anything.
 */
#include "TfSA800TP.h"

#include "TfSA800Blocks.h"
#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

TfSA800TP::TfSA800TP(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfSA800TradeForm(doc, host, parent, 1) {
  if (ItemCount() == 0) BuildItemList();  // shown, and empty
  Start(4, "SA800TP");
}

void TfSA800TP::FillPage1() {
  TPageFiller fill(*LayoutPage);
  if (!TradeShown()) return;
  const TTrade& trade = ShownTrade();
  FillTradeDetails(fill, 0, Partnership(), trade);
  // The trade's details end at box 9, so the allowances start at 10.
  if (trade.FullDetailsNotRequired == 0) FillCapitalAllowances(fill, 10, *CalcEngine, trade);
}

void TfSA800TP::FillPage2() {
  TPageFiller fill(*LayoutPage);
  if (TradeShown()) FillAccounts(fill, *CalcEngine, ShownTrade());
}

void TfSA800TP::FillPage3() {
  TPageFiller fill(*LayoutPage);
  if (!TradeShown()) return;
  const TTrade& trade = ShownTrade();
  FillTradeResults(fill, *CalcEngine, trade);
  fill.Lines(6, trade.AdditionalInformation);
}

void TfSA800TP::FillPage4() {
  TPageFiller fill(*LayoutPage);
  if (!TradeShown()) return;
  const TTrade& trade = ShownTrade();
  if (trade.FullDetailsNotRequired == 0) FillBalanceSheet(fill, 0, trade);
  // The balance sheet ends at box 16; the charges are entered even without it.
  fill.Money(17, trade.TradeCharges);
}
