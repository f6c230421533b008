#include "TPENSIONS.h"

double TPENSIONS::TotalPensions() {
  return 0;  // not built yet: reads 0
}

double TPENSIONS::StatePensions() {
  return 0;  // not built yet: reads 0
}
