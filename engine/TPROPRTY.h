// UK property: the taxable profit of all UK property after the losses brought
// forward, and the loss to carry forward.
#pragma once

#include "engine/TTaxBase.h"

class TPROPRTY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double LossBroughtForwardFromPreviousYear();
  double LossOffsetAgainstTotalIncome();
  double OtherRentalsAdjustedProfitOrLoss();
  double AdjustedProfit();
  // A positive amount.
  double AdjustedLoss();
  double LossBroughtForward();
  double ProfitForYear();
  double LossToCarryForwardToFollowingYear();
};
