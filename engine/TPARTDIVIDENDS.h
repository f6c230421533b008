// Partnership return: dividends and distributions.
#pragma once

#include "engine/TTaxBase.h"

class TPARTDIVIDENDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
