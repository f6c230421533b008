/*
 * Splits the gain on each foreign policy into a part covered by notional tax and a part without,
 * then totals either part over the document's list.
 */
#include "TFORLIFE.h"

#include "engine/DivideByConstant.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

double TFORLIFE::Gain(const TForeignOtherIncomeLifeIns& item) {
  return item.AmountOfGain;
}

// Turns tax back into gain: if C9 were 0.2, tax of 200 would cover 1,000.
double TFORLIFE::GainCoveredByNotionalTax(const TForeignOtherIncomeLifeIns& item) {
  return DivideByConstant(item.NotionalTax, Root.Varia().C9);
}

// The floor applies policy by policy, so excess tax on one cannot reduce another's uncovered gain.
double TFORLIFE::GainWithoutNotionalTax(const TForeignOtherIncomeLifeIns& item) {
  return MaxDouble(0, Gain(item) - GainCoveredByNotionalTax(item));
}

double TFORLIFE::GainPerYear(const TForeignOtherIncomeLifeIns& item) {
  if (item.NumberOfYears <= 0) return 0;
  return Gain(item) / item.NumberOfYears;
}

// Takes the per-policy method as a pointer, so the totals share one loop.
double TFORLIFE::SumOverGains(double (TFORLIFE::*figure)(const TForeignOtherIncomeLifeIns&)) {
  return SumOver(Document().Income.Foreign.OtherIncome.LifeInsurance,
                 [&](const TForeignOtherIncomeLifeIns& item) { return (this->*figure)(item); });
}

double TFORLIFE::TotalGains() {
  return SumOverGains(&TFORLIFE::Gain);
}

double TFORLIFE::TotalGainsCoveredByNotionalTax() {
  return SumOverGains(&TFORLIFE::GainCoveredByNotionalTax);
}

double TFORLIFE::TotalGainsWithoutNotionalTax() {
  return SumOverGains(&TFORLIFE::GainWithoutNotionalTax);
}

double TFORLIFE::TotalGainsPerYear() {
  return SumOverGains(&TFORLIFE::GainPerYear);
}
