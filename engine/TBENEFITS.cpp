#include "TBENEFITS.h"

double TBENEFITS::TotalTaxableBenefits() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::WidowedMothersAllowance() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::InvalidCareAllowance() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::TaxableIncapacityBenefit() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::StatutorySickAndMaternityPay() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::IndustrialDeathBenefitPension() {
  return 0;  // not built yet: reads 0
}

double TBENEFITS::JobseekersAllowance() {
  return 0;  // not built yet: reads 0
}
