// Partnership return: expense totals per trade.
#pragma once

#include "engine/TTaxBase.h"

class TTrade;

class TPARTEXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double ShortAccountsExpenses(const TTrade& trade);
  // Cost of sales, subcontractor costs and other direct costs.
  double DirectCosts(const TTrade& trade);
  // The overheads only: the direct costs come off in the gross profit.
  double TotalExpenses(const TTrade& trade);
  double TotalDisallowableExpenses(const TTrade& trade);
  double OverheadExpenses(const TTrade& trade);
  // Above 0 when full accounts were given.
  double TotalItemisedExpenses(const TTrade& trade);
};
