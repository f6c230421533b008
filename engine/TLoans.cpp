#include "TLoans.h"

double TLoans::InterestOnQualifyingLoans() {
  return 0;  // not built yet: reads 0
}
