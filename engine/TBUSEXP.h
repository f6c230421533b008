// Self-employment expense totals.
#pragma once

#include "engine/TTaxBase.h"

class TBusiness;

class TBUSEXP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Cost of sales, subcontractor costs and other direct costs.
  double DirectCosts(const TBusiness& business);
  // The overheads only: the direct costs come off in the gross profit.
  double TotalExpenses(const TBusiness& business);
  double TotalDisallowableExpenses(const TBusiness& business);
  // The short-accounts total when it is above 0, else the itemised ones less
  // the disallowable parts.
  double AllowableExpenses(const TBusiness& business);
  double ShortAccountsExpenses(const TBusiness& business);
  // Above 0 when full accounts were given.
  double TotalItemisedExpenses(const TBusiness& business);
};
