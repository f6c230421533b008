// Partnership return: turnover, profit and the short-accounts test per trade.
#pragma once

#include "engine/TTaxBase.h"

class TPARTTURN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
};
