#include "TfSA109.h"

#include "model/TTaxDocument.h"
#include "platform/core/FixedText.h"
#include "results/facsimile/PageFiller.h"

#include <string>

namespace {

// A question answered 1 (Yes), 0 (No) or anything else (Not applicable) in
// three boxes from a: Yes ticks a, No the next, the rest the third.
void ThreeWay(TPageFiller& fill, int a, int answer) {
  fill.Tick(a, answer == 1);
  fill.Tick(a + 1, answer == 0);
  fill.Tick(a + 2, answer != 0 && answer != 1);
}

// One of two boxes ticked: the first when the answer is 1.
void EitherOr(TPageFiller& fill, int first, int answer) {
  fill.Tick(first, answer == 1);
  fill.Tick(first + 1, answer != 1);
}

}  // namespace

TfSA109::TfSA109(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA109");
}

// The claims and the facts about residence.
void TfSA109::FillPage1() {
  const TNonResidence& n = Doc.PersonalDetails.NonResidence;
  TPageFiller fill(*LayoutPage);
  fill.NoYes(0, n.ClaimingNonResidence);
  fill.NoYes(2, n.ClaimingNotOrdinarilyResident);
  fill.Tick(4, n.ClaimingNonDomicile == 1);
  fill.Tick(5, n.SplitYearTreatment == 1);
  fill.Tick(6, n.ClaimUKAllowances == 1 || n.UKAllowancesOtherReason == 1);
  fill.Tick(7, n.DualResident == 1);
  if (n.ClaimingNonResidence == 1) {
    EitherOr(fill, 8, n.ClaimUKAllowances);
    fill.Text(10, std::to_string(n.DaysInUKInTaxYear));
    EitherOr(fill, 11, n.ResidentLastYear);
    fill.Text(13, std::to_string(n.DaysInUKSince95));
    fill.Text(14, n.CountryOfNationality);
    fill.Text(15, n.CountryOfResidence);
  }
  if (n.ClaimingNotOrdinarilyResident == 1) {
    fill.NoYes(16, n.NotOrdinarilyResidentLastYear);
    ThreeWay(fill, 18, n.IntendToStay);
    ThreeWay(fill, 21, n.IntendToLiveOutside);
  }
  fill.Text(24, NameText(Doc.PersonalDetails));
  fill.Text(25, Doc.PersonalDetails.TaxReference);
}

// Dates, domicile, residence elsewhere and treaty relief.
void TfSA109::FillPage2() {
  const TNonResidence& n = Doc.PersonalDetails.NonResidence;
  TPageFiller fill(*LayoutPage);
  fill.Text(0, n.ArrivalDate);
  fill.Text(1, n.DepartureDate);
  if (n.ClaimingNonDomicile == 1) {
    EitherOr(fill, 2, n.FullFactsGiven);
    ThreeWay(fill, 4, n.RelevantChange);
  }
  if (n.DualResident == 1) {
    fill.Text(7, n.OtherCountryOfResidence);
    EitherOr(fill, 8, n.ResidentInOtherCountryLastYear);
  }
  fill.Text(10, FormatPlainMoney(n.ReliefUnderDTA));
  fill.Lines(11, n.AdditionalInformation);
}
