// Partnership statement: per trade, for the partnership and per partner.
#pragma once

#include "engine/TTaxBase.h"

class TPARTTOTALS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
