/*
 * Fills the first page of the claim from the document and the engine's child birth date, in two
 * stages: the claimant's details first, then the child and household boxes, which are written only
 * when a birth date exists.
 */
#include "Tf11CTC.h"

#include "ClaimTexts.h"
#include "engine/TCTC.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

#include <string>

Tf11CTC::Tf11CTC(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(3, "11CTC");
}

void Tf11CTC::FillPage1() {
  TPageFiller fill(*LayoutPage);
  TJobList& jobs = Doc.Income.Employment.JobList;
  // This changes the document's own list, not a copy: the first job becomes the current one, the
  // same job whose reference goes in box 0.
  if (jobs.Count() > 0) jobs.CurrentIndex = 0;
  const TPersonalDetails& details = Doc.PersonalDetails;
  fill.Text(0, FirstJobReference(Doc));
  fill.Text(1, details.NINumber);
  fill.Text(2, NameAndAddress(details));
  fill.Lines(3, details.TaxOfficeAddress);
  fill.Text(4, details.Telephone);
  fill.Text(19, "Tax reference: " + details.TaxReference);
  const TDate born = CalcEngine->CTC().ChildBirthDate();
  // Without a birth date boxes 6 to 16 are left alone, so anything that must show for every
  // claimant belongs above this line.
  if (born == ZeroDate) return;
  const TYmd date = DecodeDate(born);
  fill.Text(6, std::to_string(date.Day));
  fill.Text(7, std::to_string(date.Month));
  fill.Text(8, std::to_string(date.Year));
  fill.Tick(9, true);
  const TTaxCreditsAll& credits = Doc.Allowances.TaxCredits;
  fill.Tick(11, credits.ChildLivesWithYou == 1);
  fill.Tick(12, credits.ChildLivesWithYou != 1);
  const bool married = details.MaritalStatusEnd == 1;
  fill.Tick(13, married);
  fill.Tick(14, !married && credits.SingleClaimant == 0);
  const bool single = details.MaritalStatusEnd == 0 || credits.SingleClaimant == 1;
  fill.Tick(15, single);
  fill.Tick(16, single);
}
