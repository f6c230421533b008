// Partnership return warnings.
#pragma once

#include "engine/TTaxBase.h"

class TPARTWARN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
