// Relief for pension contributions.
#pragma once

#include "engine/TTaxBase.h"

class TPenCont : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
