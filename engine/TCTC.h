// The Children's Tax Credit estimate for the next year.
#pragma once

#include "engine/TTaxBase.h"

class TCTC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
