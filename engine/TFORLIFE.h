// Gains on foreign life insurance policies. The notional tax on a gain covers
// the part of it that the tax would be at the basic rate: that part counts
// with tax treated as paid, the rest (never below 0) without.
#pragma once

#include "engine/TTaxBase.h"

class TForeignOtherIncomeLifeIns;

class TFORLIFE : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double Gain(const TForeignOtherIncomeLifeIns& item);
  // Not capped at the gain.
  double GainCoveredByNotionalTax(const TForeignOtherIncomeLifeIns& item);
  double GainWithoutNotionalTax(const TForeignOtherIncomeLifeIns& item);
  // 0 for a policy held no complete year.
  double GainPerYear(const TForeignOtherIncomeLifeIns& item);

  double TotalGains();
  double TotalGainsCoveredByNotionalTax();
  double TotalGainsWithoutNotionalTax();
  double TotalGainsPerYear();

private:
  double SumOverGains(double (TFORLIFE::*figure)(const TForeignOtherIncomeLifeIns&));
};
