// National Savings interest.
#pragma once

#include "engine/TTaxBase.h"

class TNATSAV : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
