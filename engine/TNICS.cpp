#include "TNICS.h"

double TNICS::Class4NicDue() {
  return 0;  // not built yet: reads 0
}
