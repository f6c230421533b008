#include "TMOR.h"

double TMOR::TaxableIncomeExcludingBoxR() {
  return 0;  // not built yet: reads 0
}

double TMOR::TotalUkTaxPaid() {
  return 0;  // not built yet: reads 0
}

double TMOR::TotalTaxableIncome() {
  return 0;  // not built yet: reads 0
}

double TMOR::LivingAccommodationVouchersAndCreditCards() {
  return 0;  // not built yet: reads 0
}

double TMOR::TaxableBenefitsAndExpenses() {
  return 0;  // not built yet: reads 0
}
