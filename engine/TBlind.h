// The blind person's allowance, with the surplus transferred from the spouse.
#pragma once

#include "engine/TTaxBase.h"

class TBlind : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // Due when a registering authority is named.
  double RegisteredBlindAllowance();
  double SurplusAllowanceEntered();
};
