// The married couple's allowance for the year: the age band of the older
// spouse, restricted by income but never below the minimum amount, and cut to
// the months after the marriage in the year of marriage.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TMarried : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Dates are 0 when missing or not a date, and so count as the earliest.
  // The own date is read once per Reset, for every foreign relief entry.
  TDate OwnDateOfBirth();
  // A previous wife's date of birth stands in when it is the earlier one.
  TDate SpouseDateOfBirth();
  TDate DateOfMarriage();
  TDate MarriageAgeDate();
  double MarriedCouplesAllowanceByAge();
  double AgeIncome();
  double IncomeLimit();
  double IncomeAboveLimit();
  double HalfIncomeAboveLimit();
  double PersonalAllowanceWithdrawn();
  // What the personal allowance lost already is not taken again.
  double AllowanceReduction();
  double ReducedAllowance();
  double RestrictedMarriedCouplesAllowance();
  double MinimumAmount();
  bool MarriedInTheYear();
  double MonthlyAllowance();
  double MonthlyMinimumAmount();
  // Counts are whole numbers held as doubles.
  double MarriageMonth();
  double MinimumMarriageMonth();
  double MonthsBeforeMarriage();
  double MinimumMonthsBeforeMarriage();
  double MonthsMarried();
  double MinimumMonthsMarried();
  double ProRatedAllowance();
  double ProRatedMinimumAmount();
  double ProRatedAllowanceRounded();
  double ProRatedMinimumRounded();
  double MarriedCouplesAllowance();
  double MinimumAmountDue();

private:
  struct TMemos {
    TMemo<TDate> OwnDateOfBirth;
  } M;
};
