#include "TPARTPROFIT.h"

double TPARTPROFIT::TotalShareOfIncomeNotAt10Or20() {
  return 0;  // not built yet: reads 0
}
