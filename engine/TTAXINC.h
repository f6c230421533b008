// Foreign tax credit relief: the income categories without one foreign item.
#pragma once

#include "engine/TTaxBase.h"

class TTAXINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
