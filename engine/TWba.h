// Whether the widow's bereavement allowance is due.
#pragma once

#include "engine/TTaxBase.h"

class TWba : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
