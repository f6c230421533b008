#include "TSELF.h"

double TSELF::TotalTaxableProfitsAllBusinesses() {
  return 0;  // not built yet: reads 0
}
