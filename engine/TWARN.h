// The review's warning predicates.
#pragma once

#include "engine/TTaxBase.h"

class TWARN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
