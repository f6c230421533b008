// Partnership return: overseas let properties.
#pragma once

#include "engine/TTaxBase.h"

class TPForeignProperty;

class TPARTFOREIGNPROPERTY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double TotalRents(const TPForeignProperty& property);
  double GrossIncome(const TPForeignProperty& property);
  double TotalExpenses(const TPForeignProperty& property);
  double NetRents(const TPForeignProperty& property);
  double PrivateUse(const TPForeignProperty& property);
  double BalancingCharges(const TPForeignProperty& property);
  double TotalAdditions(const TPForeignProperty& property);
  double CapitalAllowances(const TPForeignProperty& property);
  double WearAndTear(const TPForeignProperty& property);
  double TotalDeductions(const TPForeignProperty& property);
  double ComputedProfit(const TPForeignProperty& property);
  bool IsUnremittable(const TPForeignProperty& property);
  // 0 for an unremittable property; its foreign tax still counts.
  double AdjustedProfit(const TPForeignProperty& property);
  double Profit(const TPForeignProperty& property);
  // Zero or negative.
  double Loss(const TPForeignProperty& property);
  double CurrentYearLosses(const TPForeignProperty& property);
  // After the property's own current-year losses, never below 0.
  double TaxableProfit(const TPForeignProperty& property);
  double ForeignTax(const TPForeignProperty& property);

  double TotalTaxableProfit();
  // Profits and losses of the properties offset each other.
  double TotalAdjustedProfit();
  double TotalProfit();
  // A positive amount.
  double TotalLoss();
  double TotalForeignTax();

private:
  struct TMemos {
  } M;
};
