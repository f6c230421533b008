// The rules every foreign income item shares: what is chargeable and the rate
// of foreign tax that orders the tax credit relief.
#pragma once

// Nothing is chargeable on unremittable income where the list tests for it;
// an entered amount chargeable stands over the amount before tax.
inline double ForeignAmountChargeable(bool unremittable, double entered, double beforeTax) {
  if (unremittable) return 0;
  if (entered > 0) return entered;
  return beforeTax;
}

// Keeps its sign: a loss with foreign tax gives a negative rate.
inline double ForeignTaxRate(double foreignTax, double base) {
  if (base == 0) return 0;
  return foreignTax / base;
}

// For an item of the standard layout; testsUnremittable is the list's.
template <class TItem>
double StandardAmountChargeable(const TItem& item, bool testsUnremittable) {
  return ForeignAmountChargeable(testsUnremittable && item.Unremittable == 1, item.AmountChargeable,
                                 item.AmountBeforeTax);
}

template <class TItem> double StandardForeignTaxRate(const TItem& item) {
  return ForeignTaxRate(item.ForeignTax, item.AmountBeforeTax);
}
