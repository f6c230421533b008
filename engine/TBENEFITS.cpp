#include "TBENEFITS.h"

double TBENEFITS::TotalTaxableBenefits() {
  return 0;  // not built yet: reads 0
}
