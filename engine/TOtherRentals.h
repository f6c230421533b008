// UK property other than furnished holiday lettings.
#pragma once

#include "engine/TTaxBase.h"

class TOtherRentals : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double ChargeablePremiums();
};
