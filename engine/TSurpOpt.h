// Blind person's and married couple's allowance that the claimant's tax cannot use.
#pragma once

#include "engine/TTaxBase.h"

class TSurpOpt : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
