// Foreign tax credit relief: the personal allowance at the lower income.
#pragma once

#include "engine/TTaxBase.h"

class TPersonal2 : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
