// The non-resident's limit on the tax charged.
#pragma once

#include "engine/TTaxBase.h"

class TNONRES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
