// Share acquisitions and other share scheme events.
#pragma once

#include "engine/TTaxBase.h"

class TOTHSHARES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
