// Self-employment expense totals.
#pragma once

#include "engine/TTaxBase.h"

class TBUSEXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
