#include "TForOthr.h"

double TForOthr::TotalAmountChargeableOnPensionsEtc() {
  return 0;  // not built yet: reads 0
}

double TForOthr::TotalUKTaxOnPensionsEtc() {
  return 0;  // not built yet: reads 0
}
