// Gains on foreign life insurance policies.
#pragma once

#include "engine/TTaxBase.h"

class TFORLIFE : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalGainsWithoutNotionalTax();
  double TotalGainsCoveredByNotionalTax();
  double TotalGainsPerYear();
  double TotalGains();
};
