#include "TSHARESCHEMES.h"

double TSHARESCHEMES::TotalTaxableAmountShareOptions() {
  return 0;  // not built yet: reads 0
}

double TSHARESCHEMES::ReliefForTaxPaidOnGrant() {
  return 0;  // not built yet: reads 0
}
