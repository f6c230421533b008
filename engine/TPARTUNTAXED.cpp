#include "TPARTUNTAXED.h"

double TPARTUNTAXED::TotalUntaxedIncomeLiableAt20() {
  return 0;  // not built yet: reads 0
}
