// UK dividends with their tax credits, and notional tax on scrip dividends.
#pragma once

#include "engine/TTaxBase.h"

class TDIVIDENDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
