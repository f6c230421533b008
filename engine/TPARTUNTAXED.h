// The partner's share of untaxed UK income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTUNTAXED : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalUntaxedIncomeLiableAt20();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
