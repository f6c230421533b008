/*
 * Reads the taxable benefits from the document and adds them up as entered, with no floor and
 * nothing stored.
 */
#include "TBENEFITS.h"

#include "model/TTaxDocument.h"

namespace {

const TBenefits& Benefits(const TTaxDocument& doc) {
  return doc.Income.Benefits;
}

}  // namespace

double TBENEFITS::WidowedMothersAllowance() {
  return Benefits(Document()).WidowedMothersAllowance;
}

double TBENEFITS::InvalidCareAllowance() {
  return Benefits(Document()).InvalidCareAllowance;
}

// Entered with the pensions.
double TBENEFITS::IndustrialDeathBenefitPension() {
  return Document().Income.Pensions.IndustrialDeathBenefitPension;
}

double TBENEFITS::JobseekersAllowance() {
  return Benefits(Document()).JobseekersAllowance;
}

// The gross figure is used, so tax taken off the benefit does not lower the income.
double TBENEFITS::TaxableIncapacityBenefit() {
  return Benefits(Document()).IncapacityBenefitGross;
}

double TBENEFITS::StatutorySickAndMaternityPay() {
  return Benefits(Document()).StatutorySickAndMaternityPay;
}

// The industrial death benefit pension is counted here, so a pensions total added to this one must
// leave it out.
double TBENEFITS::BenefitsTotal() {
  return WidowedMothersAllowance() + InvalidCareAllowance() + IndustrialDeathBenefitPension() +
         JobseekersAllowance() + TaxableIncapacityBenefit() + StatutorySickAndMaternityPay();
}

double TBENEFITS::TotalTaxableBenefits() {
  return BenefitsTotal();
}
