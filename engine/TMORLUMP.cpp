#include "TMORLUMP.h"

double TMORLUMP::FromBoxR() {
  return 0;  // not built yet: reads 0
}
