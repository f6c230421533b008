// Partnership return: other UK property income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTOTHERRENTALS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
