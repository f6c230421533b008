// Self-employment: basis-period adjustments, losses and the taxable profit.
#pragma once

#include "engine/TTaxBase.h"

class TSELF : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalTaxableProfitsAllBusinesses();
};
