// The tax effect of pension payments brought back from the next year.
#pragma once

#include "engine/TTaxBase.h"

class TCarryBack : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
