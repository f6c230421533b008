// Other taxable income and the losses set against it.
#pragma once

#include "engine/TTaxBase.h"

class TAllOthInc : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double OtherIncomeAfterLosses();
  double TaxDeducted();
};
