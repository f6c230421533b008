// Foreign tax credit relief: the married couple's allowance at the lower income.
#pragma once

#include "engine/TTaxBase.h"

class TMCA : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
