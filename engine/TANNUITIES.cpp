#include "TANNUITIES.h"

double TANNUITIES::TaxRetainedOnAnnuities() {
  return 0;  // not built yet: reads 0
}

double TANNUITIES::DividendCreditOnAnnuities() {
  return 0;  // not built yet: reads 0
}
