/*
 * Builds the pages for taxable state benefits and for pensions. Each page binds one table to a
 * single record under the document's income, so there is no list, no selector and no current entry
 * to keep in step. The pensions page also has a button that runs a totaller for the other
 * pensions.
 */
#include "PensionPages.h"

#include "model/TTaxDocument.h"
#include "pages/minicalc/TfListTotaller.h"

namespace {

using B = TBenefits;
using P = TPensions;

// Tells the gross amount and tax of this benefit apart from the rows above them, which are single
// amounts without a heading.
const char* const Incapacity = "TAXABLE INCAPACITY BENEFIT";
const char* const AVCRefunds = "REFUNDS OF SURPLUS ADDITIONAL VOLUNTARY CONTRIBUTIONS";
const char* const OtherPensions = "OTHER PENSIONS AND RETIREMENT ANNUITIES";

// clang-format off
const TBinding<B> BenefitBindings[] = {
  {"ovcnJobseekers",      TKind::Money, "Jobseeker's allowance", "", "", &B::JobseekersAllowance},
  {"ovcnWidowedMothers",  TKind::Money, "Widowed mother's allowance", "", "", &B::WidowedMothersAllowance},
  {"ovcnInvalidCare",     TKind::Money, "Invalid care allowance", "", "", &B::InvalidCareAllowance},
  {"ovcnSSP_SMP",         TKind::Money, "SSP and SMP paid by DSS", "", "", &B::StatutorySickAndMaternityPay},
  {"ovcnIncapacityGross", TKind::Money, "Gross taxable amount", "", Incapacity, &B::IncapacityBenefitGross},
  {"ovcnIncapacityTax",   TKind::Money, "Tax deducted", "", Incapacity, &B::IncapacityBenefitTax},
};

// A refund of tax through the pension leaves its tax deducted below zero.
const TBinding<P> PensionBindings[] = {
  {"ovcnStatePension",    TKind::Money, "State retirement pension", "", "", &P::StateRetirementPension},
  {"ovcnWidowsPension",   TKind::Money, "Widow's pension", "", "", &P::WidowsPension},
  {"ovcnIDBPension",      TKind::Money, "Industrial death benefit pension", "", "", &P::IndustrialDeathBenefitPension},
  {"ovcnRefundAVCAmount", TKind::Money, "Amount received", "", AVCRefunds, &P::AVCRefund},
  {"ovcnRefundAVCTax",    TKind::Money, "Notional tax", "", AVCRefunds, &P::AVCRefundNotionalTax},
  {"ovcnOPGrossAmount",   TKind::Money, "Gross amount", "", OtherPensions, &P::OtherPensionsGross},
  {"ovcnOPTaxDeducted",   TKind::Money, "Tax deducted", "", OtherPensions, &P::OtherPensionsTaxDeducted, {.Rule = &BalancedMoneyRule}},
  {"ovcnOPExemptionDeduction", TKind::Money, "Deduction", "", OtherPensions, &P::OtherPensionsDeduction},
};

// It hands back all three totals of the group.
const TMiniCalcButton PensionButtons[] = {
  {"vrMCOthPen", "Click here to record and total up all pensions of this type", "ovcnOPGrossAmount", "TfMCOthPen"},
};
// clang-format on

} // namespace

TfBenefits::TfBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfBenefits");
  // The return type is spelled out because a lambda without it would return the record by value,
  // and the page would then work on a copy instead of the document.
  Bind(BenefitBindings, [](TTaxDocument& d) -> B& { return d.Income.Benefits; });
}

TfPensions::TfPensions(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfPensions");
  Bind(PensionBindings, [](TTaxDocument& d) -> P& { return d.Income.Pensions; });
  // The button's entry names ovcnOPGrossAmount, a control of the rows bound just above, so the two
  // tables must keep the same name.
  AddMiniCalcButtons(PensionButtons, RunTotaller);
}
