// Self-employment capital allowances and balancing charges.
#pragma once

#include "engine/TTaxBase.h"

class TCAPITAL : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
