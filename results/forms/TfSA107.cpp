/*
 * Fills the two trusts and estates pages from the engine's trust and estate results and from the
 * document. The constructor sets the form up, and each fill method then writes to the current
 * LayoutPage, reading its values afresh and keeping nothing between calls. Page 1 depends on the
 * order of one table, in which an entry's position is its box number.
 */
#include "TfSA107.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "results/facsimile/PageFiller.h"

TfSA107::TfSA107(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  UsePageKeys();
  Start(2, "SA107");
}

// Income, tax paid and taxable amount at each rate, in rows of three.
void TfSA107::FillPage1() {
  TFiscora& e = *CalcEngine;
  TTRUSTS& t = e.TRUSTS();
  TEstates& s = e.Estates();
  TPageFiller fill(*LayoutPage);
  // Four trust rates give boxes 0 to 11, six estate groups boxes 12 to 29 and the foreign tax not
  // claimed box 30. Adding or moving an entry shifts all the later ones, and a longer list would
  // run into the name in box 31.
  const double amounts[] = {
      t.TrustRateIncomeReceivable(),
      t.TrustRateTaxPaid(),
      t.TrustRateTaxableAmount(),
      t.BasicRateIncomeReceivable(),
      t.BasicRateTaxPaid(),
      t.BasicRateTaxableAmount(),
      t.SavingsRateIncomeReceivable(),
      t.SavingsRateTaxPaid(),
      t.SavingsRateTaxableAmount(),
      t.DividendRateIncomeReceivable(),
      t.DividendRateTaxPaid(),
      t.DividendRateTaxableAmount(),
      s.BasicRateIncomeReceivable(),
      s.BasicRateTaxPaid(),
      s.BasicRateTaxableAmount(),
      s.SavingsRateIncomeReceivable(),
      s.SavingsRateTaxPaid(),
      s.SavingsRateTaxableAmount(),
      s.RepayableDividendRateIncomeReceivable(),
      s.RepayableDividendRateTaxPaid(),
      s.RepayableDividendRateTaxableAmount(),
      s.NonRepayableBasicRateIncomeReceivable(),
      s.NonRepayableBasicRateTaxPaid(),
      s.NonRepayableBasicRateTaxableAmount(),
      s.NonRepayableSavingsRateIncomeReceivable(),
      s.NonRepayableSavingsRateTaxPaid(),
      s.NonRepayableSavingsRateTaxableAmount(),
      s.NonRepayableDividendRateIncomeReceivable(),
      s.NonRepayableDividendRateTaxPaid(),
      s.NonRepayableDividendRateTaxableAmount(),
      Doc.Income.OtherIncome.ForeignTaxNotClaimed,
  };
  int box = 0;
  for (const double amount : amounts) fill.Text(box++, FormatPlainMoney(amount));
  fill.Text(31, NameText(Doc.PersonalDetails));
  fill.Text(32, Doc.PersonalDetails.TaxReference);
}

void TfSA107::FillPage2() {
  TPageFiller fill(*LayoutPage);
  fill.Lines(0, Doc.Income.OtherIncome.AdditionalInformation);
}
