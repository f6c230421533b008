#include "TTotTCR.h"

double TTotTCR::TaxCreditReliefOnIncome() {
  return 0;  // not built yet: reads 0
}
