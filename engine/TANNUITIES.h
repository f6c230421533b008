// Tax kept back on annuities and annual payments made.
#pragma once

#include "engine/TTaxBase.h"

class TANNUITIES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
