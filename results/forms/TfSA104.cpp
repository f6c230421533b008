/*
 * Fills the two short partnership pages from the partnership that the base class has selected;
 * page 1 goes through FillTrading, and page 2 stays empty when nothing is selected.
 */
#include "TfSA104.h"

#include "engine/TFiscora.h"
#include "engine/TPARTPROFIT.h"
#include "model/IndPartnerships.h"
#include "results/facsimile/PageFiller.h"

TfSA104::TfSA104(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfSA104Base(doc, host, parent, false) {
  Start(2, "SA104");
}

// Trading boxes run from 0 to 25, so the name and tax reference follow at 26 and 27.
void TfSA104::FillPage1() {
  TPageFiller fill(*LayoutPage);
  FillTrading(fill, 26, 0);
}

void TfSA104::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TIndPartner* partner = Partner();
  if (!partner) return;
  fill.Money(0, partner->SavingsShare);
  fill.Money(1, CalcEngine->PARTPROFIT().TotalTaxableProfits(*partner));
  fill.Money(2, partner->ShareOtherTaxDeducted);
  fill.Money(3, partner->ShareOfSC60);
  fill.Money(4, partner->OtherTaxDeducted);
  fill.Money(5, partner->PartnerTaxDeducted());
  fill.Text(6, AdditionalInformation());
}
