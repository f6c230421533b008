// The personal allowance by age band, restricted above the income limit.
#pragma once

#include "engine/TTaxBase.h"

class TPersonal : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
