// UK furnished holiday lettings.
#pragma once

#include "engine/TTaxBase.h"

class THOLLETS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double ProfitForYear();
};
