// The allowances and reliefs given at the restricted rate.
#pragma once

#include "engine/TTaxBase.h"

class TRRALLOWS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double RestrictedRateReliefsTotal();
  double MaintenanceRelief();
  double MarriedCouplesAllowance();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
