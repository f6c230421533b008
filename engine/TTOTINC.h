// Total income, the deductions made from it and the allowances.
#pragma once

#include "engine/TTaxBase.h"

class TTOTINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
