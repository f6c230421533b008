// Partnership return validation: only its flag. No check of the partnership
// return sets it, so the review always finds it clear.
#pragma once

#include "engine/TTaxBase.h"

class TPARTVALID : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { ErrorRaised = false; }

  bool ErrorRaised = false;
};
