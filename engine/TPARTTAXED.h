// The partner's share of taxed income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTTAXED : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
