// State pensions and other pensions.
#pragma once

#include "engine/TTaxBase.h"

class TPENSIONS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalPensions();
  double StatePensions();
};
