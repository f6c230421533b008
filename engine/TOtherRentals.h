// UK property other than furnished holiday lettings, with the holiday
// lettings' profit counted in its income.
#pragma once

#include "engine/TTaxBase.h"

class TOtherRentals : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double RentsAndOtherIncome();
  double ChargeablePremiums();
  double ReversePremiums();
  // The total entered when above 0, else the six categories.
  double TotalExpenses();
  double PrivateUseAdjustment();
  double BalancingCharges();
  double RentARoomExemptAmount();
  double CapitalAllowances();
  double WearAndTearAllowance();
  // The holiday lettings' loss the user sets against this income.
  double FurnishedHolidayLettingsLosses();
  double HolidayLettingsProfit();
  double RentsAndHolidayLettings();
  double TotalIncome();
  double NetProfit();
  double TotalTaxAdditions();
  double TotalTaxReductions();
  double AdjustedProfitOrLoss();
};
