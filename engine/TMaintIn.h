// Maintenance received: no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TMaintIn : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
