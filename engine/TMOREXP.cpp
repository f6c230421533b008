#include "TMOREXP.h"

double TMOREXP::ExpensesPaymentsReceived() {
  return 0;  // not built yet: reads 0
}
