#include "TForSandI.h"

double TForSandI::TotalAmountChargeableOnInterestEtc() {
  return 0;  // not built yet: reads 0
}

double TForSandI::TotalAmountChargeableOnDividends() {
  return 0;  // not built yet: reads 0
}

double TForSandI::TotalAmountChargeableOnDividendsOverseas() {
  return 0;  // not built yet: reads 0
}

double TForSandI::TotalUKTaxOnInterestEtc() {
  return 0;  // not built yet: reads 0
}

double TForSandI::TotalUKTaxOnDividends() {
  return 0;  // not built yet: reads 0
}

double TForSandI::TotalUKTaxOnDividendsOverseas() {
  return 0;  // not built yet: reads 0
}
