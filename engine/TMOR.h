// Ministers of religion: income, taxable income and UK tax paid.
#pragma once

#include "engine/TTaxBase.h"

class TMOR : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TaxableIncomeExcludingBoxR();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
