// Deductions and allowances set off against the income categories.
#pragma once

#include "engine/TTaxBase.h"

class TSETOFFDEDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
