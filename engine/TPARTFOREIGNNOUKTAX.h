// Partnership return: foreign income without UK tax.
#pragma once

#include "engine/TTaxBase.h"

// Used only by reference here, so the full type is not needed.
class TPForeignIncomeNoTax;

// The item methods serve the list totals, but can also be called for a single line.
class TPARTFOREIGNNOUKTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Unremittable income counts 0, as income and as foreign tax.
  bool IsUnremittable(const TPForeignIncomeNoTax& item);
  double SavingsItemAmount(const TPForeignIncomeNoTax& item);
  double SavingsItemForeignTax(const TPForeignIncomeNoTax& item);
  double SavingsIncome();
  double SavingsForeignTax();
  double DividendItemAmount(const TPForeignIncomeNoTax& item);
  double DividendItemForeignTax(const TPForeignIncomeNoTax& item);
  double DividendIncome();
  double DividendForeignTax();
  // Both property figures are delegated, so they follow that calculator's rules, not the test
  // above.
  double PropertyProfit();
  double PropertyForeignTax();
  double ChargeablePremiums();
  double ChargeablePremiumsForeignTax();
  double PropertyAndPremiumsIncome();
  double TotalForeignTax();

private:
  // Returns the amount unchanged unless the item is unremittable.
  double Remittable(const TPForeignIncomeNoTax& item, double amount);

  struct TMemos {
  } M;
};
