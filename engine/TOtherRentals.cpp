#include "TOtherRentals.h"

double TOtherRentals::ChargeablePremiums() {
  return 0;  // not built yet: reads 0
}
