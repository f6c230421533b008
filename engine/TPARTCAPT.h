// Partnership return: capital allowances and balancing charges per trade.
#pragma once

#include "engine/TTaxBase.h"

class TPARTCAPT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
