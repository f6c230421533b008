// UK life insurance gains and refunds of surplus contributions.
#pragma once

#include "engine/TTaxBase.h"

class TLifeIns : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
