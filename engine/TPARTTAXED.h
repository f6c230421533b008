// The partner's share of taxed income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTTAXED : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalTaxedIncomeLiableAt20();
  double TotalTaxedIncomeLiableAt10();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
