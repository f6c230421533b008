// Taxable state benefits.
#pragma once

#include "engine/TTaxBase.h"

class TBENEFITS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalTaxableBenefits();
};
