// Deductions for work abroad.
#pragma once

#include "engine/TTaxBase.h"

class Twrkabrd : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
