// A partnership calculator with no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TPARTINT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
