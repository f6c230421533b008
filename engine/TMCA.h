// Foreign tax credit relief: the married couple's allowance at the lower
// income, once one foreign item's income has left the computation, and the
// extra relief it gives. Unlike the year's allowance, the age date never
// takes a previous wife's date of birth.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

struct TReliefWork;

class TMCA : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Dates are 0 when missing or not a date. The spouse's is read once per
  // Reset, for every foreign relief entry.
  TDate OwnDateOfBirth();
  TDate SpouseDateOfBirth();
  TDate DateOfMarriage();
  TDate AgeDate();
  double AllowanceByAge();
  double IncomeAfterItem(const TReliefWork& work);
  double IncomeOverLimit(const TReliefWork& work);
  double Reduction(const TReliefWork& work);
  // What the personal allowance lost already is not taken again.
  double ReductionLeft(const TReliefWork& work);
  double ReducedAllowance(const TReliefWork& work);
  // Never below the minimum amount.
  double RestrictedAllowance(const TReliefWork& work);
  bool MarriedInTheYear();
  double MonthlyAllowance(const TReliefWork& work);
  // Counts are whole numbers held as doubles.
  double MarriageMonth();
  double MonthsBeforeMarriage();
  double MonthsMarried();
  double ProRatedAllowance(const TReliefWork& work);
  double ProRatedAllowanceRounded(const TReliefWork& work);
  double AllowanceAfterItem(const TReliefWork& work);
  // Against the working allowance, at the restricted rate; never below 0.
  double ReliefIncrease(const TReliefWork& work);

private:
  struct TMemos {
    TMemo<TDate> SpouseDateOfBirth;
  } M;
};
