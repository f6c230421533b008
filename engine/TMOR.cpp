#include "TMOR.h"

double TMOR::TaxableIncomeExcludingBoxR() {
  return 0;  // not built yet: reads 0
}
