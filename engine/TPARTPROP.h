// The partner's share of land and property income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTPROP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
