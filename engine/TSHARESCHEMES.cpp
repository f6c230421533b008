/*
 * Adds up the taxable amounts of share option events by scheme, joins them with the figures for
 * shares acquired, and takes off what was already entered elsewhere. The net gain is then laid
 * over the non-savings tax bands from the highest rate down to find the tax on it. That tax limits
 * the relief for tax already paid on grant. The methods taking an event read a single field, and
 * the scheme totals hand them to SumOfCell as member pointers. Nothing is stored, so every total
 * walks the events again.
 */
#include "TSHARESCHEMES.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TOTHSHARES.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TTAXBANDS.h"
#include "model/TTaxDocument.h"

namespace {

// Returns a reference into the document, so the schemes are read in place and must not outlive it.
const TShareSchemes& Schemes(const TTaxDocument& doc) {
  return doc.Income.Employment.ShareSchemes;
}

}  // namespace

double TSHARESCHEMES::SavingsRelatedExerciseAmount(const TApprTaxableEvent& event) {
  return event.TaxableAmount;
}

double TSHARESCHEMES::SavingsRelatedCancellationAmount(const TApprTaxableEvent& event) {
  return event.TaxableAmountCancel;
}

double TSHARESCHEMES::SavingsRelatedIncludedAmount(const TApprTaxableEvent& event) {
  // An amount counted in another part of the document. It is not subtracted per event but gathered
  // in AlreadyIncluded and taken off the grand total.
  return event.EnteredElsewhere;
}

double TSHARESCHEMES::DiscretionaryExerciseAmount(const TDiscTaxableEvent& event) {
  return event.TaxableAmount;
}

double TSHARESCHEMES::DiscretionaryCancellationAmount(const TDiscTaxableEvent& event) {
  return event.TaxableAmountCancel;
}

double TSHARESCHEMES::DiscretionaryIncludedAmount(const TDiscTaxableEvent& event) {
  return event.EnteredElsewhere;
}

double TSHARESCHEMES::UnapprovedGrantAmount(const TUnapprTaxableEvent& event) {
  // Only unapproved options have a taxable amount on grant here; the other schemes have just
  // exercise and cancellation.
  return event.GrantTaxableAmount;
}

double TSHARESCHEMES::UnapprovedExerciseAmount(const TUnapprTaxableEvent& event) {
  return event.TaxableAmount;
}

double TSHARESCHEMES::UnapprovedIncludedAmount(const TUnapprTaxableEvent& event) {
  return event.EnteredElsewhere;
}

double TSHARESCHEMES::UnapprovedCancellationAmount(const TUnapprTaxableEvent& event) {
  return event.TaxableAmountCancel;
}

double TSHARESCHEMES::UnapprovedTaxPaidOnGrant(const TUnapprTaxableEvent& event) {
  // This is tax, not income, so it has a total of its own and meets the other figures only in
  // ReliefForTaxPaidOnGrant.
  return event.IncomeTaxAlreadyPaid;
}

double TSHARESCHEMES::EmiExerciseAmount(const TEnterpriseManagementIncentiveEvent& event) {
  return event.TaxableAmount;
}

double TSHARESCHEMES::EmiCancellationAmount(const TEnterpriseManagementIncentiveEvent& event) {
  return event.TaxableAmountCancel;
}

double TSHARESCHEMES::EmiIncludedAmount(const TEnterpriseManagementIncentiveEvent& event) {
  return event.EnteredElsewhere;
}

double TSHARESCHEMES::ApprovedSavingsRelatedExercise() {
  // The member pointer must take the event type held in the list; each scheme has its own list and
  // its own event type. This total and the ones below differ only in that pair.
  return SumOfCell(Schemes(Document()).ApprovedEvents, *this,
                   &TSHARESCHEMES::SavingsRelatedExerciseAmount);
}

double TSHARESCHEMES::ApprovedSavingsRelatedCancellation() {
  return SumOfCell(Schemes(Document()).ApprovedEvents, *this,
                   &TSHARESCHEMES::SavingsRelatedCancellationAmount);
}

double TSHARESCHEMES::ApprovedDiscretionaryExercise() {
  return SumOfCell(Schemes(Document()).DiscretionaryEvents, *this,
                   &TSHARESCHEMES::DiscretionaryExerciseAmount);
}

double TSHARESCHEMES::ApprovedDiscretionaryCancellation() {
  return SumOfCell(Schemes(Document()).DiscretionaryEvents, *this,
                   &TSHARESCHEMES::DiscretionaryCancellationAmount);
}

double TSHARESCHEMES::UnapprovedGrant() {
  return SumOfCell(Schemes(Document()).UnapprovedEvents, *this,
                   &TSHARESCHEMES::UnapprovedGrantAmount);
}

double TSHARESCHEMES::UnapprovedExercise() {
  return SumOfCell(Schemes(Document()).UnapprovedEvents, *this,
                   &TSHARESCHEMES::UnapprovedExerciseAmount);
}

double TSHARESCHEMES::UnapprovedCancellation() {
  return SumOfCell(Schemes(Document()).UnapprovedEvents, *this,
                   &TSHARESCHEMES::UnapprovedCancellationAmount);
}

double TSHARESCHEMES::IncomeTaxPaidOnGrantOfYourOption() {
  return SumOfCell(Schemes(Document()).UnapprovedEvents, *this,
                   &TSHARESCHEMES::UnapprovedTaxPaidOnGrant);
}

double TSHARESCHEMES::EnterpriseManagementIncentiveExercise() {
  return SumOfCell(Schemes(Document()).EMIEvents, *this, &TSHARESCHEMES::EmiExerciseAmount);
}

double TSHARESCHEMES::EnterpriseManagementIncentiveCancellation() {
  return SumOfCell(Schemes(Document()).EMIEvents, *this, &TSHARESCHEMES::EmiCancellationAmount);
}

double TSHARESCHEMES::ApprovedSavingsRelatedAlreadyIncluded() {
  return SumOfCell(Schemes(Document()).ApprovedEvents, *this,
                   &TSHARESCHEMES::SavingsRelatedIncludedAmount);
}

double TSHARESCHEMES::ApprovedDiscretionaryAlreadyIncluded() {
  return SumOfCell(Schemes(Document()).DiscretionaryEvents, *this,
                   &TSHARESCHEMES::DiscretionaryIncludedAmount);
}

double TSHARESCHEMES::UnapprovedAlreadyIncluded() {
  return SumOfCell(Schemes(Document()).UnapprovedEvents, *this,
                   &TSHARESCHEMES::UnapprovedIncludedAmount);
}

double TSHARESCHEMES::EnterpriseManagementIncentiveAlreadyIncluded() {
  return SumOfCell(Schemes(Document()).EMIEvents, *this, &TSHARESCHEMES::EmiIncludedAmount);
}

// The tax already paid on grant is no taxable amount.
double TSHARESCHEMES::OptionsTaxableAmount() {
  // Nine totals over four event lists. A new scheme needs its taxable amounts here and its
  // entered-elsewhere amount in OptionsAlreadyIncluded, or one side of the subtraction in
  // TotalTaxableAmountShareOptions goes without it.
  return ApprovedSavingsRelatedExercise() + ApprovedSavingsRelatedCancellation() +
         ApprovedDiscretionaryExercise() + ApprovedDiscretionaryCancellation() + UnapprovedGrant() +
         UnapprovedExercise() + UnapprovedCancellation() + EnterpriseManagementIncentiveExercise() +
         EnterpriseManagementIncentiveCancellation();
}

double TSHARESCHEMES::SharesAcquiredTaxableAmount() {
  return Root.OTHSHARES().TaxableAmount();
}

double TSHARESCHEMES::TaxableAmount() {
  return OptionsTaxableAmount() + SharesAcquiredTaxableAmount();
}

double TSHARESCHEMES::OptionsAlreadyIncluded() {
  return UnapprovedAlreadyIncluded() + EnterpriseManagementIncentiveAlreadyIncluded() +
         ApprovedSavingsRelatedAlreadyIncluded() + ApprovedDiscretionaryAlreadyIncluded();
}

double TSHARESCHEMES::SharesAcquiredAlreadyIncluded() {
  return Root.OTHSHARES().AlreadyIncluded();
}

double TSHARESCHEMES::AlreadyIncluded() {
  return OptionsAlreadyIncluded() + SharesAcquiredAlreadyIncluded();
}

double TSHARESCHEMES::TotalTaxableAmountShareOptions() {
  // With 10,000 taxable in all and 4,000 of it entered elsewhere, 6,000 goes on to the tax steps.
  return TaxableAmount() - AlreadyIncluded();
}

double TSHARESCHEMES::ShareGainsTaxable() {
  // Deductions may already have covered part of the gains, so no more is taxed than the
  // non-savings income left after them. Gains of 6,000 against 7,000 taxable stay 6,000; against
  // 5,000 they become 5,000.
  return MinDouble(TotalTaxableAmountShareOptions(), Root.SETOFFDEDS().NonSavingsTaxable());
}

double TSHARESCHEMES::ShareGainsAtHigherRate() {
  // The gains are treated as the top slice of non-savings income and so fill the higher-rate part
  // first. If 1,000 of that income is at the higher rate, gains of 6,000 put 1,000 there.
  return MinDouble(Root.TAXBANDS().NonSavingsAtHigherRate(), ShareGainsTaxable());
}

double TSHARESCHEMES::ShareGainsHigherRateTax() {
  return ShareGainsAtHigherRate() * Root.Varia().C11;
}

double TSHARESCHEMES::ShareGainsBelowHigherRate() {
  return MaxDouble(0, ShareGainsTaxable() - ShareGainsAtHigherRate());
}

double TSHARESCHEMES::ShareGainsAtBasicRate() {
  // Of the 5,000 left in that example, 4,000 goes here when non-savings income has 4,000 at the
  // basic rate.
  return MinDouble(Root.TAXBANDS().NonSavingsAtBasicRate(), ShareGainsBelowHigherRate());
}

double TSHARESCHEMES::ShareGainsBasicRateTax() {
  return ShareGainsAtBasicRate() * Root.Varia().C9;
}

double TSHARESCHEMES::ShareGainsAtStartingRate() {
  // Takes whatever the two higher bands did not, here 1,000, without asking TAXBANDS for the size
  // of the starting band. The three slices therefore add up to the taxable gains.
  return MaxDouble(0, ShareGainsBelowHigherRate() - ShareGainsAtBasicRate());
}

double TSHARESCHEMES::ShareGainsStartingRateTax() {
  return ShareGainsAtStartingRate() * Root.Varia().C7;
}

double TSHARESCHEMES::TaxOnShareGains() {
  // In the example this is 1,000 at C11, 4,000 at C9 and 1,000 at C7. Each rate has to stay with
  // its own slice.
  return ShareGainsHigherRateTax() + ShareGainsBasicRateTax() + ShareGainsStartingRateTax();
}

double TSHARESCHEMES::ReliefForTaxPaidOnGrant() {
  // The relief stops at the tax on the gains, so tax paid on grant cannot reduce tax on other
  // income. With 1,200 of tax on the gains and 2,000 paid, the relief is 1,200; with 500 paid, it
  // is 500. The outer floor gives 0 if either figure is negative.
  return MaxDouble(0, MinDouble(TaxOnShareGains(), IncomeTaxPaidOnGrantOfYourOption()));
}
