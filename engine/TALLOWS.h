// The allowances deducted from total income, and their totals.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TALLOWS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // A non-resident who claims no UK allowances gets none.
  bool NoAllowancesAsNonResident();
  double BasicPersonalAllowance();
  double AgeAllowanceAddition();
  double BlindPersonsAllowance();
  double BlindPersonsSurplusAllowance();
  double TotalAllowances();
  double BlindAllowancesTotal();

private:
  struct TMemos {
    TMemo<double> BlindAllowancesTotal;
  } M;
};
