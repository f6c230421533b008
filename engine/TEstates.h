// Income from the estates of deceased persons, grossed up.
#pragma once

#include "engine/TTaxBase.h"

class TEstates : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double BasicRateTaxableAmount();
  double SavingsRateTaxableAmount();
  double NonRepayableSavingsRateTaxableAmount();
  double RepayableDividendRateTaxableAmount();
  double NonRepayableDividendRateTaxableAmount();
  double NonRepayableBasicRateTaxableAmount();
  double BasicRateTaxPaid();
  double SavingsRateTaxPaid();
  double RepayableDividendRateTaxPaid();
  double TotalTaxableAmount();
};
