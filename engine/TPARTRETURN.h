// Partnership return: no cells of its own; created with the engine.
#pragma once

#include "engine/TTaxBase.h"

class TPARTRETURN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
