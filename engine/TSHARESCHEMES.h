// Share scheme income and the relief for tax paid on grant.
#pragma once

#include "engine/TTaxBase.h"

class TSHARESCHEMES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalTaxableAmountShareOptions();
  double ReliefForTaxPaidOnGrant();
};
