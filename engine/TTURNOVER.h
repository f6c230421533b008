// Self-employment turnover, profit from the accounts and short accounts.
#pragma once

#include "engine/TTaxBase.h"

class TTURNOVER : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
