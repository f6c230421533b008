// The married couple's allowance for the year.
#pragma once

#include "engine/TTaxBase.h"

class TMarried : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
