#include "TCGTAX.h"

double TCGTAX::CapitalGainsTaxDue() {
  return 0;  // not built yet: reads 0
}
