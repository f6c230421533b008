// Lump sums and compensation payments from jobs, with their reliefs.
#pragma once

#include "engine/TTaxBase.h"

class Tlumpsum : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
