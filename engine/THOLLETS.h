// UK furnished holiday lettings.
#pragma once

#include "engine/TTaxBase.h"

class THOLLETS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double IncomeEntered();
  double Income();
  // The total entered when above 0, else the six categories.
  double TotalExpenses();
  double PrivateUseProportions();
  double BalancingCharges();
  double CapitalAllowances();
  double NetProfit();
  double TotalAdditions();
  double NetProfitPlusAdditions();
  double ProfitOrLossForYear();
  // Only a profit is carried to other property income; a loss reaches it only
  // as the amount the user sets against it.
  double ProfitForYear();
  // A positive amount.
  double LossForYear();
};
