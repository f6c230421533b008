// Additional personal allowance choice: no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TApaOpt : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
