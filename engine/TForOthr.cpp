#include "TForOthr.h"

double TForOthr::TotalAmountChargeableOnPensionsEtc() {
  return 0;  // not built yet: reads 0
}
