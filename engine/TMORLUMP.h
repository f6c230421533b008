// Ministers of religion: lump sums and compensation payments.
#pragma once

#include "engine/TTaxBase.h"

class TMORLUMP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double FromBoxR();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
