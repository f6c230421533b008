// The review's validation predicates.
#pragma once

#include "engine/TTaxBase.h"

class TVALID : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
