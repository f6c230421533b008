// Foreign tax credit relief on income and on gains.
#pragma once

#include "engine/TTaxBase.h"

class TTotTCR : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TaxCreditReliefOnIncome();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
