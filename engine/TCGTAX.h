// Capital gains tax, banded on top of the income.
#pragma once

#include "engine/TTaxBase.h"

class TCGTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double CapitalGainsTaxDue();
};
