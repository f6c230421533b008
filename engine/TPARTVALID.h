// Partnership return validation: only its flag, no predicates.
#pragma once

#include "engine/TTaxBase.h"

class TPARTVALID : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
