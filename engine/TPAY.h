// Payments on account for the next year and the amount due next 31 January.
#pragma once

#include "engine/TTaxBase.h"

class TPAY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
