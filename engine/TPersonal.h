// The personal allowance by age band, restricted above the income limit.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TPersonal : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // 0 when the date of birth is missing or not a date. Read once per Reset:
  // the foreign tax credit relief asks for it again for every entry.
  TDate DateOfBirth();
  double AllowanceByAge();
  double AgeIncome();
  double IncomeLimit();
  double IncomeAboveLimit();
  double AllowanceReduction();
  double ReducedAllowance();
  // Never below the basic allowance: only the age addition can be lost.
  double PersonalAllowance();
  double AgeAllowanceWithdrawn();

private:
  struct TMemos {
    TMemo<TDate> DateOfBirth;
  } M;
};
