#include "TEstates.h"

double TEstates::BasicRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::SavingsRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::NonRepayableSavingsRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::RepayableDividendRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::NonRepayableDividendRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::NonRepayableBasicRateTaxableAmount() {
  return 0;  // not built yet: reads 0
}

double TEstates::BasicRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TEstates::SavingsRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TEstates::RepayableDividendRateTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TEstates::TotalTaxableAmount() {
  return 0;  // not built yet: reads 0
}
