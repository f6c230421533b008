// Partnership return: interest and other savings income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTINTEREST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
