// Partnership return: furnished holiday lettings.
#pragma once

#include "engine/TTaxBase.h"

class TPARTHOLLETS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double IncomeEntered();
  double Income();
  // The six categories added up, whatever total was entered.
  double ItemisedExpenses();
  // The single total when above 0, else the categories.
  double TotalExpenses();
  double NetProfit();
  double PrivateUse();
  double BalancingCharges();
  double TotalAdditions();
  double ProfitBeforeAllowances();
  double CapitalAllowances();
  double AdjustedProfit();
  double Profit();
  // A positive amount.
  double Loss();

private:
  struct TMemos {
  } M;
};
