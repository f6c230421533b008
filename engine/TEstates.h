// Income from the estates of deceased persons, grossed up. The tax on the
// non-repayable kinds is notional: it is never paid back.
#pragma once

#include "engine/TGrossedIncomeBase.h"

class TEstates : public TGrossedIncomeBase {
public:
  using TGrossedIncomeBase::TGrossedIncomeBase;

  double BasicRateIncomeReceivable();
  double BasicRateTaxableAmount();
  double BasicRateTaxPaid();
  double SavingsRateIncomeReceivable();
  double SavingsRateTaxableAmount();
  double SavingsRateTaxPaid();
  double RepayableDividendRateIncomeReceivable();
  double RepayableDividendRateTaxableAmount();
  double RepayableDividendRateTaxPaid();
  double NonRepayableBasicRateIncomeReceivable();
  double NonRepayableBasicRateTaxableAmount();
  double NonRepayableBasicRateTaxPaid();
  double NonRepayableSavingsRateIncomeReceivable();
  double NonRepayableSavingsRateTaxableAmount();
  double NonRepayableSavingsRateTaxPaid();
  double NonRepayableDividendRateIncomeReceivable();
  double NonRepayableDividendRateTaxableAmount();
  double NonRepayableDividendRateTaxPaid();
  double TotalTaxableAmount();
};
