#include "TAllOthInc.h"

double TAllOthInc::OtherIncomeAfterLosses() {
  return 0;  // not built yet: reads 0
}

double TAllOthInc::TaxDeducted() {
  return 0;  // not built yet: reads 0
}
