#include "TPROPRTY.h"

double TPROPRTY::ProfitForYear() {
  return 0;  // not built yet: reads 0
}
