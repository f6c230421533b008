// Foreign tax credit relief: tax by bands without one foreign item.
#pragma once

#include "engine/TTaxBase.h"

class TBANDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
