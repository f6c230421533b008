// Working Families' and Disabled Person's Tax Credit estimates.
#pragma once

#include "engine/TTaxBase.h"

class TWFTCDPTC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
