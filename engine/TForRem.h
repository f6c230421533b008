// Foreign income taxed on the remittance basis.
#pragma once

#include "engine/TTaxBase.h"

class TForRem : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
