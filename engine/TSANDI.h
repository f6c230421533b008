// A savings calculator with no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TSANDI : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
