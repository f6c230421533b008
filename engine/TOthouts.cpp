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

double TOthouts::DeathBenefitSchemeRelief() {
  return 0;  // not built yet: reads 0
}

double TOthouts::VocationalTrainingPayments() {
  return 0;  // not built yet: reads 0
}

double TOthouts::VctPlusEisSubscriptions() {
  return 0;  // not built yet: reads 0
}

double TOthouts::BonusSharesRedemptionReliefDue() {
  return 0;  // not built yet: reads 0
}

double TOthouts::PostCessationExpensesEtc() {
  return 0;  // not built yet: reads 0
}
