/*
 * Answers for one foreign tax credit entry, straight from its fields except for the rate, which is
 * worked out.
 */
#include "TForElse.h"

#include "engine/ForeignItemRules.h"
#include "model/TTaxDocument.h"

double TForElse::ForeignTax(const TForeignTaxCredit& item) {
  return item.ForeignTax;
}

double TForElse::AmountChargeable(const TForeignTaxCredit& item) {
  return item.AmountChargeable;
}

bool TForElse::ClaimForTaxCreditRelief(const TForeignTaxCredit& item) {
  return item.ClaimRelief == 1;
}

double TForElse::ForeignTaxRate(const TForeignTaxCredit& item) {
  // The leading :: is needed because this member hides the shared function.
  return ::ForeignTaxRate(ForeignTax(item), AmountChargeable(item));
}
