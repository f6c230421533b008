/*
 * Recomputes the married couple's allowance for one foreign item and values the gain over the
 * working allowance. The allowance by age is cut by half the income over a limit, held at a
 * minimum, and scaled by months in the year of marriage. Marriage facts come from Married and the
 * income after the item from Personal2; the work record must already hold the working allowance.
 */
#include "TMCA.h"

#include "engine/AgeBand.h"
#include "engine/DateOrNone.h"
#include "engine/ReliefWork.h"
#include "engine/RoundedUp.h"
#include "engine/TFiscora.h"
#include "engine/TMarried.h"
#include "engine/TPersonal2.h"
#include "model/TTaxDocument.h"

#include <algorithm>

// The own date and the months of marriage are those of the year's allowance.
TDate TMCA::OwnDateOfBirth() {
  return Root.Married().OwnDateOfBirth();
}

TDate TMCA::SpouseDateOfBirth() {
  return M.SpouseDateOfBirth.Get(
      [&] { return DateOrNone(Document().PersonalDetails.SpouseDateOfBirth); });
}

TDate TMCA::DateOfMarriage() {
  return Root.Married().DateOfMarriage();
}

// The earlier birth date, that of the elder, sets the age band. A missing date is 0, so it comes
// before any later date.
TDate TMCA::AgeDate() {
  return std::min(OwnDateOfBirth(), SpouseDateOfBirth());
}

double TMCA::AllowanceByAge() {
  const TVaria& v = Root.Varia();
  return ByAgeBand(v, AgeDate(), v.C18, v.C19, v.C20);
}

double TMCA::IncomeAfterItem(const TReliefWork& work) {
  return Root.Personal2().IncomeAfterItem(work);
}

double TMCA::IncomeOverLimit(const TReliefWork& work) {
  return MaxDouble(0, IncomeAfterItem(work) - Root.Varia().C22);
}

double TMCA::Reduction(const TReliefWork& work) {
  return IncomeOverLimit(work) * 0.5;
}

// With income 3,000 over the limit the reduction is 1,500; if the personal allowance has already
// lost 1,000, only 500 is left to take here.
double TMCA::ReductionLeft(const TReliefWork& work) {
  return Reduction(work) - Root.Personal2().AllowanceWithdrawnAfterItem(work);
}

double TMCA::ReducedAllowance(const TReliefWork& work) {
  return AllowanceByAge() - ReductionLeft(work);
}

// C18 is also the first of the three amounts given to ByAgeBand, so it serves as both a band's
// amount and the floor.
double TMCA::RestrictedAllowance(const TReliefWork& work) {
  return MaxDouble(ReducedAllowance(work), Root.Varia().C18);
}

bool TMCA::MarriedInTheYear() {
  return Root.Married().MarriedInTheYear();
}

double TMCA::MonthlyAllowance(const TReliefWork& work) {
  if (!MarriedInTheYear()) return 0;
  return RestrictedAllowance(work) / 12;
}

double TMCA::MarriageMonth() {
  return Root.Married().MarriageMonth();
}

double TMCA::MonthsBeforeMarriage() {
  return Root.Married().MonthsBeforeMarriage();
}

double TMCA::MonthsMarried() {
  return Root.Married().MonthsMarried();
}

// An allowance of 6,000 is 500 a month, so 7 months married give 3,500.
double TMCA::ProRatedAllowance(const TReliefWork& work) {
  return MonthsMarried() * MonthlyAllowance(work);
}

double TMCA::ProRatedAllowanceRounded(const TReliefWork& work) {
  return RoundedUp(ProRatedAllowance(work));
}

// Only the pro-rated figure is rounded up; a full year's allowance is passed on as it is.
double TMCA::AllowanceAfterItem(const TReliefWork& work) {
  if (MarriedInTheYear()) return ProRatedAllowanceRounded(work);
  return RestrictedAllowance(work);
}

double TMCA::ReliefIncrease(const TReliefWork& work) {
  return MaxDouble(0, (AllowanceAfterItem(work) - work.WorkMarriedCouplesAllowance) *
                          Root.Varia().F18);
}
