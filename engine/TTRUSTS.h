// Income from trusts and settlements, grossed up.
#pragma once

#include "engine/TTaxBase.h"

class TTRUSTS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double BasicRateTaxableAmount();
  double TrustRateTaxableAmount();
  double SavingsRateTaxableAmount();
  double DividendRateTaxableAmount();
  double BasicRateTaxPaid();
  double TrustRateTaxPaid();
  double SavingsRateTaxPaid();
  double TotalTaxableAmount();
};
