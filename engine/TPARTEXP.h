// Partnership return: expense totals per trade.
#pragma once

#include "engine/TTaxBase.h"

class TPARTEXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
