// Foreign tax credit relief: the personal allowance at the lower income, once
// one foreign item's income has left the computation.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

struct TReliefWork;

class TPersonal2 : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // 0 when the date of birth is missing or not a date.
  TDate DateOfBirth();
  double AllowanceByAge();
  double IncomeAfterItem(const TReliefWork& work);
  double IncomeLimit();
  double IncomeOverLimit(const TReliefWork& work);
  double AllowanceReduction(const TReliefWork& work);
  double ReducedAllowance(const TReliefWork& work);
  // Never below the basic allowance.
  double AllowanceAfterItem(const TReliefWork& work);
  double AllowanceWithdrawnAfterItem(const TReliefWork& work);
  // Against the working allowance.
  double AllowanceIncrease(const TReliefWork& work);
};
