// Partnership return: furnished holiday lettings.
#pragma once

#include "engine/TTaxBase.h"

class TPARTHOLLETS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
