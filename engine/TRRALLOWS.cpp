#include "TRRALLOWS.h"

double TRRALLOWS::RestrictedRateReliefsTotal() {
  return 0;  // not built yet: reads 0
}

double TRRALLOWS::MaintenanceRelief() {
  return 0;  // not built yet: reads 0
}

double TRRALLOWS::MarriedCouplesAllowance() {
  return 0;  // not built yet: reads 0
}
