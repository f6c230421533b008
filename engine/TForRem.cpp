/*
 * Gives the figures of each row of income taxed on the remittance basis, and the two sums that
 * TForOthr takes into its totals for the foreign pages.
 */
#include "TForRem.h"

#include "engine/ForeignItemRules.h"
#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

double TForRem::AmountBeforeTax(const TForeignRemittanceDividend& item) {
  return item.AmountBeforeTax;
}

double TForRem::UKTax(const TForeignRemittanceDividend& item) {
  return item.UKTax;
}

double TForRem::ForeignTax(const TForeignRemittanceDividend& item) {
  return item.ForeignTax;
}

double TForRem::AmountChargeableEntered(const TForeignRemittanceDividend& item) {
  return item.AmountChargeable;
}

double TForRem::AmountChargeable(const TForeignRemittanceDividend& item) {
  // False means that no unremittable mark is considered. The amount entered and the amount before
  // tax are both handed over.
  return ForeignAmountChargeable(false, item.AmountChargeable, item.AmountBeforeTax);
}

double TForRem::ForeignTaxRate(const TForeignRemittanceDividend& item) {
  return StandardForeignTaxRate(item);
}

bool TForRem::ClaimForTaxCreditRelief(const TForeignRemittanceDividend& item) {
  return item.ClaimRelief == 1;
}

double TForRem::TotalAmountChargeable() {
  // Adds the chargeable amount of each row, not the raw entry.
  return SumOfCell(Document().Income.Foreign.RemittanceDividends, *this, &TForRem::AmountChargeable);
}

double TForRem::TotalUKTax() {
  return SumOfCell(Document().Income.Foreign.RemittanceDividends, *this, &TForRem::UKTax);
}
