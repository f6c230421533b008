// Top-slicing relief on life insurance gains.
#pragma once

#include "engine/TTaxBase.h"

class TTopopt : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
