// The partner's share of foreign income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTFOREIGN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
