// The married couple's allowance divided between husband and wife.
#pragma once

#include "engine/TTaxBase.h"

class TMarrAll : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
