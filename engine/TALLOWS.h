// The allowances deducted from total income, and their totals.
#pragma once

#include "engine/TTaxBase.h"

class TALLOWS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
