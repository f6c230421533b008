// Self-employment capital allowances and balancing charges.
#pragma once

#include "engine/TTaxBase.h"

class TBusiness;

class TCAPITAL : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Added up here: the totals stored with the allowances are not read.
  double TotalCapitalAllowances(const TBusiness& business);
  double TotalBalancingCharges(const TBusiness& business);
};
