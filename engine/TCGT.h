// Chargeable gains asset by asset: losses, taper relief and the exempt amount.
#pragma once

#include "engine/TTaxBase.h"

class TCGT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
