#include "THOLLETS.h"

double THOLLETS::ProfitForYear() {
  return 0;  // not built yet: reads 0
}
