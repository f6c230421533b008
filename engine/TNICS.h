// Class 4 National Insurance on the profits of all trades together.
#pragma once

#include "engine/TTaxBase.h"

class TNICS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double Class4NicDue();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
