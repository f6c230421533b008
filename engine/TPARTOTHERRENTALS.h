// Partnership return: other UK property income.
#pragma once

#include "engine/TTaxBase.h"

class TPARTOTHERRENTALS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double Rents();
  double ChargeablePremiums();
  double ReversePremiums();
  // Only a profit is carried in, never a loss.
  double HolidayLettingsProfit();
  double RentsAndHolidayLettings();
  double TotalIncome();
  // The six categories added up, whatever total was entered.
  double ItemisedExpenses();
  // The single total when above 0, else the categories.
  double TotalExpenses();
  double NetProfit();
  double BalancingCharges();
  double PrivateUse();
  double TotalAdditions();
  double WearAndTear();
  double CapitalAllowances();
  double TotalDeductions();
  // May be negative.
  double AdjustedProfit();

private:
  struct TMemos {
  } M;
};
