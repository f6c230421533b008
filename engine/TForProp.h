// Foreign land and property.
#pragma once

#include "engine/TTaxBase.h"

class TForProp : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
