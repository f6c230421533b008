// Other overseas income and the totals of the foreign pages.
#pragma once

#include "engine/TTaxBase.h"

class TForOthr : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalAmountChargeableOnPensionsEtc();
  double TotalUKTaxOnPensionsEtc();
};
