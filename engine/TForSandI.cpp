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
