// The Rent a Room choice: no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TRAROPT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
