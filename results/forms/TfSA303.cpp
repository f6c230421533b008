/*
 * Fills the first page of the claim from the personal details, the other information and one
 * engine text; the constructor starts a two-page form.
 */
#include "TfSA303.h"

#include "ClaimTexts.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

TfSA303::TfSA303(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA303");
}

void TfSA303::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPersonalDetails& details = Doc.PersonalDetails;
  const TOtherInformation& other = Doc.OtherInformation;
  fill.Text(0, details.TaxReference);
  fill.Text(1, FirstJobReference(Doc));
  fill.Text(2, details.NINumber);
  fill.Lines(4, details.TaxOfficeAddress);
  fill.Text(5, CalcEngine->Varia().H2);
  fill.Text(6, NameText(details));
  fill.Lines(7, details.Address);
  fill.Text(8, details.Postcode);
  // The reduced amount is entered only when the claim flag is exactly 1.
  if (other.ClaimToReducePOA == 1) fill.Money(9, other.ReducedPaymentOnAccount);
  // An empty agent address gives an empty text, as there is then no first line to read.
  fill.Text(14, details.AgentAddress.Empty() ? std::string() : details.AgentAddress[0]);
  fill.Text(18, details.AgentReference);
  fill.Text(20, details.AgentPhone);
}
