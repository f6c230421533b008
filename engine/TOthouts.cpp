#include "TOthouts.h"

double TOthouts::QualifyingAnnuityPaymentsGross() {
  return 0;  // not built yet: reads 0
}

double TOthouts::OtherDeductionsTotal() {
  return 0;  // not built yet: reads 0
}

double TOthouts::TradeUnionDeathBenefitRelief() {
  return 0;  // not built yet: reads 0
}

double TOthouts::GiftAidAndCovenantsGross() {
  return 0;  // not built yet: reads 0
}
