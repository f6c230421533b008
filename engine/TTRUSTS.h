// Income from trusts and settlements, grossed up.
#pragma once

#include "engine/TGrossedIncomeBase.h"

class TTRUSTS : public TGrossedIncomeBase {
public:
  using TGrossedIncomeBase::TGrossedIncomeBase;

  double BasicRateIncomeReceivable();
  double BasicRateTaxableAmount();
  double BasicRateTaxPaid();
  double TrustRateIncomeReceivable();  // at the rate applicable to trusts
  double TrustRateTaxableAmount();
  double TrustRateTaxPaid();
  double SavingsRateIncomeReceivable();
  double SavingsRateTaxableAmount();
  double SavingsRateTaxPaid();
  double DividendRateIncomeReceivable();
  double DividendRateTaxableAmount();
  double DividendRateTaxPaid();
  double TotalTaxableAmount();
};
