// The self-assessment summary: tax due, the balance for the year, repayment.
#pragma once

#include "engine/TTaxBase.h"

class TSUM : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
