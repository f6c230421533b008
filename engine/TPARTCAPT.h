// Partnership return: capital allowances and balancing charges per trade.
#pragma once

#include "engine/TTaxBase.h"

class TTrade;

class TPARTCAPT : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TotalCapitalAllowances(const TTrade& trade);
  double TotalBalancingCharges(const TTrade& trade);
};
