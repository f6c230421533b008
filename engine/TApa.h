// Additional personal allowance: no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TApa : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
