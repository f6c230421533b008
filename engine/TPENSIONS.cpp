#include "TPENSIONS.h"

double TPENSIONS::TotalPensions() {
  return 0;  // not built yet: reads 0
}
