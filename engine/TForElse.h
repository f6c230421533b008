// Foreign tax credit relief on foreign income entered elsewhere in the return.
#pragma once

#include "engine/TTaxBase.h"

class TForElse : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
