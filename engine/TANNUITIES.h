// Tax kept back on annuities and annual payments made.
#pragma once

#include "engine/TTaxBase.h"

class TANNUITIES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TaxRetainedOnAnnuities();
  double DividendCreditOnAnnuities();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
