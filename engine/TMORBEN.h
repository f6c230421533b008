// Ministers of religion: benefits.
#pragma once

#include "engine/TTaxBase.h"

class TMORBEN : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // As entered.
  double CarProvidedForYou();
  double FuelForCar();
  double VicarageOrManseServicesAndBenefits();
  double InterestFreeLowInterestLoans();
  double OtherBenefits();

  double TotalBenefits();
  // With the payments received towards expenses.
  double TotalBenefitsAndExpenses();

private:
  struct TMemos {
  } M;
};
