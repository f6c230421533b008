// Notional tax and non-repayable tax credits.
#pragma once

#include "engine/TTaxBase.h"

class TNOTTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
