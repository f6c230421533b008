// Band room left for gains when top-slicing relief applies.
#pragma once

#include "engine/TTaxBase.h"

class TCGADJUST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
