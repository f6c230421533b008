// The partner's share of each partnership's trading profit.
#pragma once

#include "engine/TTaxBase.h"

class TPARTPROFIT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalShareOfIncomeNotAt10Or20();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
