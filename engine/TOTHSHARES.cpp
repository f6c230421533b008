/*
 * Adds up the taxable amounts of two lists of share scheme events, the all-employee plan events
 * and the acquisitions, and totals apart from them the amounts entered elsewhere. Small per-event
 * methods read one event, and the totals hand them to SumOfCell to apply over a list. The
 * acquisitions are summed three times, once for each flag, before TaxableAmount joins the results.
 */
#include "TOTHSHARES.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

namespace {

const TShareSchemes& Schemes(const TTaxDocument& doc) {
  return doc.Income.Employment.ShareSchemes;
}

}  // namespace

double TOTHSHARES::PlanTaxableAmount(const TApprovedAllEmployeeEvent& event) {
  return event.TaxableAmount;
}

double TOTHSHARES::PlanAlreadyIncluded(const TApprovedAllEmployeeEvent& event) {
  return event.EnteredElsewhere;
}

// Only the value 1 counts as ticked. The other two flags are tested the same way.
bool TOTHSHARES::IsAsPaymentFromJob(const TAcqTaxableEvent& event) {
  return event.AsPaymentFromJob == 1;
}

bool TOTHSHARES::IsAsBenefitFromJob(const TAcqTaxableEvent& event) {
  return event.AsBenefitFromJob == 1;
}

bool TOTHSHARES::IsPostAcquisition(const TAcqTaxableEvent& event) {
  return event.FromSharesOwned == 1;
}

double TOTHSHARES::AcquiredTaxableAmount(const TAcqTaxableEvent& event) {
  return event.TaxableAmount;
}

double TOTHSHARES::AcquiredAlreadyIncluded(const TAcqTaxableEvent& event) {
  return event.EnteredElsewhere;
}

// An event without the flag yields 0 instead of being skipped, so the sum needs no filter.
double TOTHSHARES::AsPaymentFromJobAmount(const TAcqTaxableEvent& event) {
  return IsAsPaymentFromJob(event) ? AcquiredTaxableAmount(event) : 0;
}

double TOTHSHARES::AsBenefitFromJobAmount(const TAcqTaxableEvent& event) {
  return IsAsBenefitFromJob(event) ? AcquiredTaxableAmount(event) : 0;
}

double TOTHSHARES::PostAcquisitionAmount(const TAcqTaxableEvent& event) {
  return IsPostAcquisition(event) ? AcquiredTaxableAmount(event) : 0;
}

double TOTHSHARES::ApprovedAllEmployeeSharePlan() {
  return SumOfCell(Schemes(Document()).AllEmployeeEvents, *this, &TOTHSHARES::PlanTaxableAmount);
}

double TOTHSHARES::SharesAcquiredFromYourEmployment() {
  return SumOfCell(Schemes(Document()).AcquiredEvents, *this, &TOTHSHARES::AsPaymentFromJobAmount);
}

double TOTHSHARES::SharesAcquiredAsBenefits() {
  return SumOfCell(Schemes(Document()).AcquiredEvents, *this, &TOTHSHARES::AsBenefitFromJobAmount);
}

double TOTHSHARES::PostAcquisitionCharges() {
  return SumOfCell(Schemes(Document()).AcquiredEvents, *this, &TOTHSHARES::PostAcquisitionAmount);
}

// An acquisition of 500 ticked as payment and as benefit adds 1,000 here. Amounts entered
// elsewhere are not taken off.
double TOTHSHARES::TaxableAmount() {
  return ApprovedAllEmployeeSharePlan() + SharesAcquiredFromYourEmployment() +
         SharesAcquiredAsBenefits() + PostAcquisitionCharges();
}

double TOTHSHARES::AlreadyIncluded() {
  const TShareSchemes& schemes = Schemes(Document());
  return SumOfCell(schemes.AllEmployeeEvents, *this, &TOTHSHARES::PlanAlreadyIncluded) +
         SumOfCell(schemes.AcquiredEvents, *this, &TOTHSHARES::AcquiredAlreadyIncluded);
}
