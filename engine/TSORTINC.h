// Income sorted into rows by source and into the six tax categories.
#pragma once

#include "engine/TTaxBase.h"

class TSORTINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
