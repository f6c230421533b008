// Ministers of religion: benefits.
#pragma once

#include "engine/TTaxBase.h"

class TMORBEN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
