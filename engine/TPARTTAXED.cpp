#include "TPARTTAXED.h"

double TPARTTAXED::TotalTaxedIncomeLiableAt20() {
  return 0;  // not built yet: reads 0
}

double TPARTTAXED::TotalTaxedIncomeLiableAt10() {
  return 0;  // not built yet: reads 0
}
