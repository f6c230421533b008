// Interest on qualifying loans.
#pragma once

#include "engine/TTaxBase.h"

class TLoans : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double LoanInterestEntered();
  double InterestOnQualifyingLoans();
};
