#include "SharesSchemesForm.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/ShareWorkList.h"
#include "model/TTaxDocument.h"

#include <functional>
#include <vector>

namespace {

// One box of the page: the first event whose test holds names its company.
struct TBox {
  TBox(const char* name, double amount) : Name(name), Amount(amount) {}
  const char* Name;
  double Amount;
  TShareBoxFind Find;
};

void AddBox(TXMLObject& parent, const TBox& box) {
  TXMLObject& b = parent.AddChild(box.Name);
  b.AddValue("NameOfCompany", box.Find.Company);
  b.AddValue("UnquotedShares", IntToYN(box.Find.Unlisted));
  b.AddValue("Amount", AmountTextOrBlank(box.Amount));
}

void AddFoundBoxes(TXMLObject& parent, std::initializer_list<const TBox*> boxes) {
  for (const TBox* box : boxes)
    if (box->Find.Found) AddBox(parent, *box);
}

void AddOptionEvent(TXMLObject& sa100, const TTmpTaxableEvent& w) {
  TXMLObject& e = sa100.AddChild("ShareOptionEvent");
  e.AddValue("NameOfCompany", w.Company);
  e.AddValue("ClassOfShare", w.ClassOfShare);
  const char* stage = w.SubKind == 1   ? "GrantOfOptionSO"
                      : w.SubKind == 2 ? "ExerciseOfOptionSO"
                      : w.SubKind == 3 ? "CancellationOfOptionSO"
                                       : nullptr;
  if (!stage) return;
  TXMLObject& s = e.AddChild(stage);
  s.AddValue("DateOfOptionGrant", XmlDateText(w.DateGranted));
  if (w.SubKind == 3) {
    s.AddValue("AmountPaidForOption", AmountText(w.AmountPaid));
    s.AddValue("AmountReceivedAtCancellation", AmountTextOrBlank(w.AmountReceived));
    return;
  }
  if (w.SubKind == 2) s.AddValue("DateOfOptionExercise", XmlDateText(w.DateExercised));
  s.AddValue("NumberOfShares", WholeNumberText(w.Shares));
  s.AddValue("OptionPricePerShare", AmountText(w.PricePerShare));
  AddAmounts(s, {{"AmountPaidForOption", w.AmountPaid}, {"MarketValue", w.MarketValue}});
}

void AddEMIEvent(TXMLObject& sa100, const TTmpTaxableEvent& w) {
  TXMLObject& e = sa100.AddChild("EnterpriseManagementIncentiveOptionsEvent");
  e.AddValue("NameOfCompany", w.Company);
  e.AddValue("ClassOfShare", w.ClassOfShare);
  const char* stage = w.SubKind == 1   ? "GrantOfOptionEMI"
                      : w.SubKind == 2 ? "ExerciseOfOptionEMI"
                      : w.SubKind == 3 ? "CancellationOfOptionEMI"
                                       : nullptr;
  if (!stage) return;
  TXMLObject& s = e.AddChild(stage);
  s.AddValue("DateOfOptionGrant", XmlDateText(w.EventDateGranted));
  if (w.SubKind == 2) {
    s.AddValue("DateOfDisqualifyingEvent", XmlDateText(w.DateOfDisqualifyingEvent));
    // The number of shares is written as an amount on this page.
    AddAmounts(s, {{"NumberOfShares", w.Shares}});
    s.AddValue("OptionPricePerShare", AmountText(w.ExercisePrice));
    AddAmounts(s, {{"AmountPaidForOption", w.AmountPaid},
                   {"MarketValueGranted", w.MarketValueAtGrant},
                   {"MarketValueDisqualifyingEvent", w.MarketValueAtDisqualifyingEvent},
                   {"MarketValueExercised", w.MarketValueAtExercise}});
  } else if (w.SubKind == 3) {
    s.AddValue("OptionPricePerShare", AmountText(w.ExercisePrice));
    AddAmounts(s, {{"AmountPaidForOption", w.AmountPaid},
                   {"AmountReceivedAtCancellation", w.TaxableAmountCancel}});
  }
}

void AddAllEmployeeEvent(TXMLObject& sa100, const TTmpTaxableEvent& w) {
  TXMLObject& e = sa100.AddChild("ApprovedAllEmployeeSharePlanEvent");
  e.AddValue("NameOfCompany", w.Company);
  e.AddValue("ClassOfShare", w.ClassOfShare);
  e.AddValue("DateSharesCeased", XmlDateText(w.DateCeased));
  AddAmounts(e, {{"MarketValue", w.MarketValueAtDate}});
  e.AddValue("NumberOfShares", WholeNumberText(w.Shares));
}

void AddAcquiredEvent(TXMLObject& sa100, const TTmpTaxableEvent& w) {
  TXMLObject& e = sa100.AddChild("SharesAcquiredEvent");
  e.AddValue("NameOfCompany", w.Company);
  e.AddValue("ClassOfShare", w.ClassOfShare);
  TXMLObject& acquired = e.AddChild("NumberOfSharesAcquired");
  const bool charge = w.FromSharesOwned != 0;
  acquired.AddValue(charge ? "DateSharesAcquiredPostAcquisitionCharge" : "DateSharesAcquired",
                    XmlDateText(w.DateAcquired));
  acquired.AddValue(charge ? "NumberOfSharesPostAcquisitionCharge" : "NumberOfShares",
                    WholeNumberText(w.Shares));
  if (w.FromSharesOwned != 1) return;
  AddAmountGroup(e, "PostAcquisitionCharge",
                 {{"AmountPaidPerShare", w.AmountPerShare},
                  {"MarketValueAcquired", w.MarketValue},
                  {"MarketValuePostAcquisitionCharge", w.MarketValue}});
  std::string nature;
  for (int i = 0; i < w.Details.Count(); ++i) nature += w.Details[i] + "\r\n";
  e.AddValue("NatureOfPostAcquisitionEvent", nature);
}

}  // namespace

void AddSharesSchemesForm(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  if (!engine.ShareSchemes()) return;
  const TShareSchemes& schemes = document.Income.Employment.ShareSchemes;
  TSHARESCHEMES& s = engine.SHARESCHEMES();
  TOTHSHARES& o = engine.OTHSHARES();
  TTmpTaxableEventList work;
  BuildShareWorkList(schemes, work);
  TShareNotes notes(schemes.AdditionalInformation);
  auto appendCompany = [&](const TTaxableEvent& e) { notes.AppendCompany(e.Company); };

  TBox srExercise{"ApprovedSavingsRelatedExercise", s.ApprovedSavingsRelatedExercise()};
  TBox srCancel{"ApprovedSavingsRelatedCancellation", s.ApprovedSavingsRelatedCancellation()};
  TBox discExercise{"ApprovedDiscretionaryExercise", s.ApprovedDiscretionaryExercise()};
  TBox discCancel{"ApprovedDiscretionaryCancellation", s.ApprovedDiscretionaryCancellation()};
  TBox emiExercise{"EnterpriseManagementIncentiveExercise",
                   s.EnterpriseManagementIncentiveExercise()};
  TBox emiCancel{"EnterpriseManagementIncentiveCancellation",
                 s.EnterpriseManagementIncentiveCancellation()};
  TBox unGrant{"UnapprovedGrant", s.UnapprovedGrant()};
  TBox unExercise{"UnapprovedExercise", s.UnapprovedExercise()};
  TBox unCancel{"UnapprovedCancellation", s.UnapprovedCancellation()};
  TBox fromJob{"FromYourEmployment", o.SharesAcquiredFromYourEmployment()};
  TBox asBenefit{"AsBenefits", o.SharesAcquiredAsBenefits()};
  TBox postCharge{"PostAcquisitionCharges", o.PostAcquisitionCharges()};
  TBox allEmployee{"ApprovedAllEmployeeSharePlan", o.ApprovedAllEmployeeSharePlan()};

  ScanShareEvents<TApprTaxableEvent>(
      schemes.ApprovedEvents,
      {{srExercise.Find, [](const TApprTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {srCancel.Find, [](const TApprTaxableEvent& e) { return e.AmountReceived > 0; }}},
      appendCompany);
  ScanShareEvents<TDiscTaxableEvent>(
      schemes.DiscretionaryEvents,
      {{discExercise.Find, [](const TDiscTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {discCancel.Find, [](const TDiscTaxableEvent& e) { return e.AmountReceived > 0; }}},
      appendCompany);
  using TEmi = TEnterpriseManagementIncentiveEvent;
  ScanShareEvents<TEmi>(
      schemes.EMIEvents,
      {{emiExercise.Find, [](const TEmi& e) { return e.TaxableAmount > 0; }},
       {emiCancel.Find, [](const TEmi& e) { return e.TaxableAmountCancel > 0; }}},
      appendCompany);
  ScanShareEvents<TUnapprTaxableEvent>(
      schemes.UnapprovedEvents,
      {{unGrant.Find, [](const TUnapprTaxableEvent& e) { return e.GrantTaxableAmount > 0; }},
       {unExercise.Find, [](const TUnapprTaxableEvent& e) { return e.TaxableAmount > 0; }},
       {unCancel.Find, [](const TUnapprTaxableEvent& e) { return e.AmountReceived > 0; }}},
      [&](const TUnapprTaxableEvent& e) {
        if (e.TaxCreditRelief > 0)
          notes.AddLine(e.Company + " - Tax credit relief = " + AmountText(e.TaxCreditRelief));
      });
  ScanShareEvents<TAcqTaxableEvent>(
      schemes.AcquiredEvents,
      {{fromJob.Find, [&](const TAcqTaxableEvent& e) { return o.IsAsPaymentFromJob(e); }},
       {asBenefit.Find, [&](const TAcqTaxableEvent& e) { return o.IsAsBenefitFromJob(e); }},
       {postCharge.Find, [&](const TAcqTaxableEvent& e) { return o.IsPostAcquisition(e); }}},
      appendCompany);
  ScanShareEvents<TApprovedAllEmployeeEvent>(
      schemes.AllEmployeeEvents,
      {{allEmployee.Find, [](const TApprovedAllEmployeeEvent& e) { return e.TaxableAmount > 0; }}},
      appendCompany);

  TXMLObject& form = sa100.AddChild("SharesSchemesForm");
  TXMLObject& options = form.AddChild("ShareOptions");
  AddFoundBoxes(options.AddChild("ApprovedSavingsRelatedOptions"), {&srExercise, &srCancel});
  AddFoundBoxes(options.AddChild("ApprovedDiscretionaryOptions"), {&discExercise, &discCancel});
  AddFoundBoxes(options.AddChild("EnterpriseManagementIncentiveOptions"),
                {&emiExercise, &emiCancel});
  AddFoundBoxes(options.AddChild("UnapprovedShareOptions"), {&unGrant, &unExercise, &unCancel});
  AddFoundBoxes(form, {&allEmployee});
  TXMLObject& acquired = form.AddChild("SharesAcquired");
  for (const TBox* box : {&fromJob, &asBenefit, &postCharge}) AddBox(acquired, *box);
  AddAmounts(acquired, {{"TaxableAmount", s.TaxableAmount()},
                        {"AlreadyIncluded", s.AlreadyIncluded()},
                        {"TotalTaxableAmountShareOptions", s.TotalTaxableAmountShareOptions()}});

  for (const auto& w : work)
    if (w->Kind >= 1 && w->Kind <= 3) AddOptionEvent(form, *w);
  for (const auto& w : work)
    if (w->Kind == 5) AddEMIEvent(form, *w);
  for (const auto& w : work)
    if (w->Kind == 6) AddAllEmployeeEvent(form, *w);
  for (const auto& w : work)
    if (w->Kind == 4) AddAcquiredEvent(form, *w);

  AddAmountGroup(form, "IncomeTaxPaid",
                 {{"IncomeTaxPaidOnGrantOfYourOption", s.IncomeTaxPaidOnGrantOfYourOption()}});
  // Escaped, then cut, so no line passes 80 characters as sent.
  AddFreeTextLines(form.AddChild("AdditionalInformationShares"), notes.Text());
}
