// Foreign savings income and dividends.
#pragma once

#include "engine/TTaxBase.h"

class TForSandI : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalAmountChargeableOnInterestEtc();
  double TotalAmountChargeableOnDividends();
  double TotalAmountChargeableOnDividendsOverseas();
  double TotalUKTaxOnInterestEtc();
  double TotalUKTaxOnDividends();
  double TotalUKTaxOnDividendsOverseas();
};
