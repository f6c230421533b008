#include "TTRUSTS.h"

double TTRUSTS::BasicRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::TrustRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::SavingsRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::DividendRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::BasicRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::TrustRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::SavingsRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TTRUSTS::TotalTaxableAmount() {
  return 0;  // not built yet: reads 0
}
