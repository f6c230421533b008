#include "TLifeIns.h"

double TLifeIns::NoTaxAndVoidIsaGains() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::SurplusAvcRefundsPlusNotionalTax() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::TaxPaidGains() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::NoTaxGainsPerYear() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::TaxPaidGainsPerYear() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::VoidIsaGainsPerYear() {
  return 0;  // not built yet: reads 0
}

double TLifeIns::TotalGainsAndRefunds() {
  return 0;  // not built yet: reads 0
}
