// The liability: tax after reductions and credits, the non-resident's limit and Class 4.
#pragma once

#include "engine/TTaxBase.h"

class TTOTTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
