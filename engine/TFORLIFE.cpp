#include "TFORLIFE.h"

double TFORLIFE::TotalGainsWithoutNotionalTax() {
  return 0;  // not built yet: reads 0
}

double TFORLIFE::TotalGainsCoveredByNotionalTax() {
  return 0;  // not built yet: reads 0
}

double TFORLIFE::TotalGainsPerYear() {
  return 0;  // not built yet: reads 0
}

double TFORLIFE::TotalGains() {
  return 0;  // not built yet: reads 0
}
