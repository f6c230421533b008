// UK property: the taxable profit after losses.
#pragma once

#include "engine/TTaxBase.h"

class TPROPRTY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double ProfitForYear();
};
