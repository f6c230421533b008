/*
 * Writes the non-residence page from the taxpayer's answers in the document; the engine is asked
 * only whether the page is needed. The residence status group is added first, and then each claim
 * answered with 1 brings its own detail group. Answers are integers, and the code tests for 0 and
 * for 1 separately where an answer that is neither must not count as yes or no.
 */
#include "NonresidenceForm.h"

#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

#include <string>

namespace {

// A three-way answer written as the one element of its three that holds "Y":
// 0 the first, 1 the second, anything else the third.
struct TThreeWay {
  // These three names are read by position when a constant is initialised, so the order No, Yes,
  // NotApplicable must be kept.
  const char* No;
  const char* Yes;
  const char* NotApplicable;
};

// The schema spells the "Yes" of the first with a small y.
constexpr TThreeWay StayInUK{"StayInUKFor3YearsNo", "StayInUKFor3yearsYes",
                             "StayInUKFor3YearsNA"};
constexpr TThreeWay StayOutOfUK{"StayOutOfUKPermanentlyNo", "StayOutOfUKPermanentlyYes",
                                "StayOutOfUKPermanentlyNA"};
constexpr TThreeWay ChangeInCircumstances{"ChangeInCircumstancesNo", "ChangeInCircumstancesYes",
                                          "ChangeInCircumstancesNA"};

// Exactly one element is added for each question. For StayInUK an answer of 1 gives
// "StayInUKFor3yearsYes" with "Y", and an answer of 2 gives "StayInUKFor3YearsNA"; the other two
// names do not appear.
void AddThreeWay(TXMLObject& group, const TThreeWay& names, int answer) {
  group.AddValue(answer == 0 ? names.No : answer == 1 ? names.Yes : names.NotApplicable, "Y");
}

// A question answered by a pair of elements, "Y" in the one that holds.
void AddYesNoPair(TXMLObject& group, const char* yes, const char* no, bool answer) {
  group.AddValue(yes, BoolToYN(answer));
  group.AddValue(no, BoolToYN(!answer));
}

// Written for every page, whichever claim caused it. The negative statements are taken from the
// claims and the positive ones from a claim being exactly 0.
void AddResidenceStatus(TXMLObject& form, const TNonResidence& r) {
  TXMLObject& g = form.AddChild("ResidenceStatus");
  // The test is for 0 and not for "other than 1", so a value that is neither does not declare the
  // taxpayer resident.
  g.AddValue("ResidentInUK", BoolToYN(r.ClaimingNonResidence == 0));
  g.AddValue("NotResidentInUK", IntToYN(r.ClaimingNonResidence));
  g.AddValue("OrdinarilyResidentInUK", BoolToYN(r.ClaimingNotOrdinarilyResident == 0));
  g.AddValue("NotOrdinarilyResidentInUK", IntToYN(r.ClaimingNotOrdinarilyResident));
  g.AddValue("NotDomiciledInTheUK", IntToYN(r.ClaimingNonDomicile));
  g.AddValue("ClaimingSplitYearTreatment", IntToYN(r.SplitYearTreatment));
  // Either route to the allowances is enough: the listed categories or another reason.
  // AddNonResident asks about the categories alone, so the two answers can differ.
  g.AddValue("ClaimingPersonalAllowances",
             BoolToYN(r.ClaimUKAllowances == 1 || r.UKAllowancesOtherReason == 1));
  g.AddValue("ResidentInAnotherCountry", IntToYN(r.DualResident));
}

void AddNonResident(TXMLObject& form, const TNonResidence& r) {
  TXMLObject& g = form.AddChild("NonResidentInTheUKForWholeTaxYear");
  // Any value but 1 counts as no here, since the pair is driven by a single bool.
  AddYesNoPair(g, "AreYouWithinTheFollowingCategoriesYes", "AreYouWithinTheFollowingCategoriesNo",
               r.ClaimUKAllowances == 1);
  // Days are written as plain integers, so no days at all gives "0" and not an empty element.
  g.AddValue("NumberOfDaysInUKThisYear", std::to_string(r.DaysInUKInTaxYear));
  g.AddValue("UKResidentLastYearYes", IntToYN(r.ResidentLastYear));
  g.AddValue("UKResidentLastYearNo", BoolToYN(r.ResidentLastYear == 0));
  g.AddValue("NumberOfDaysInUKInLast4Years", std::to_string(r.DaysInUKSince95));
  g.AddValue("CountryOfNationality", r.CountryOfNationality);
  g.AddValue("CountryOfResidence", r.CountryOfResidence);
}

void AddNotOrdinarilyResident(TXMLObject& form, const TNonResidence& r) {
  TXMLObject& g = form.AddChild("NotOrdinarilyResidentInTheUKForWholeTaxYear");
  // The field records not being ordinarily resident, so the sense is reversed: 0 sets the Yes
  // element and the field itself goes to the No element.
  g.AddValue("OrdinaryResidentLastYearYes", BoolToYN(r.NotOrdinarilyResidentLastYear == 0));
  g.AddValue("OrdinaryResidentLastYearNo", IntToYN(r.NotOrdinarilyResidentLastYear));
  AddThreeWay(g, StayInUK, r.IntendToStay);
  AddThreeWay(g, StayOutOfUK, r.IntendToLiveOutside);
}

} // namespace

void AddNonresidenceForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  // Leaves before AddChild, so a return without such a claim gets no empty form.
  if (!engine.ClaimResidentNotOrdinarilyResidentEtc()) return;
  const TNonResidence& r = document.PersonalDetails.NonResidence;
  TXMLObject& form = sa100.AddChild("NonresidenceForm");
  AddResidenceStatus(form, r);
  // The detail groups are independent of one another. With non-residence and non-domicile both 1,
  // the page holds both groups, in this order.
  if (r.ClaimingNonResidence == 1) AddNonResident(form, r);
  if (r.ClaimingNotOrdinarilyResident == 1) AddNotOrdinarilyResident(form, r);
  // Both dates are added even if only one applies, as the group describes the split year as a
  // whole.
  if (r.SplitYearTreatment == 1) {
    TXMLObject& g = form.AddChild("SplitYearTreatment");
    g.AddValue("DateOfArrivalInUK", XmlDateText(r.ArrivalDate));
    g.AddValue("DateOfDepartureFromUK", XmlDateText(r.DepartureDate));
  }
  if (r.ClaimingNonDomicile == 1) {
    TXMLObject& g = form.AddChild("NotDomiciled");
    AddYesNoPair(g, "SubmittedFullFactsAboutDomicileYes", "SubmittedFullFactsAboutDomicileNo",
                 r.FullFactsGiven == 1);
    AddThreeWay(g, ChangeInCircumstances, r.RelevantChange);
  }
  if (r.DualResident == 1) {
    TXMLObject& g = form.AddChild("DoubleTaxationAgreement");
    g.AddValue("OtherCountryResidence", r.OtherCountryOfResidence);
    AddYesNoPair(g, "OtherCountryResidentLastYearYes", "OtherCountryResidentLastYearNo",
                 r.ResidentInOtherCountryLastYear == 1);
  }
  // Tested here because AddAmounts would write an empty element for zero; without relief the
  // element is left out.
  if (r.DualResidentReliefUnderDTA > 0)
    AddAmounts(form, {{"AmountOfRelief", r.DualResidentReliefUnderDTA}});
  // Added on every page, also when there are no lines to put in it.
  AddFreeTextLines(form.AddChild("AdditionalInformationNonresidence"), r.AdditionalInformation);
}
