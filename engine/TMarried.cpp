/*
 * Works the allowance out as a chain: the earlier of two birth dates picks an age-band amount,
 * income above C22 reduces it, C18 is the floor, and in the year of marriage a twelfth of the
 * result is multiplied by the months left. The minimum amount goes through the same monthly steps
 * separately, because TMarrAll needs both figures. Only the taxpayer's own date of birth is
 * memoised; the rest is recomputed on each call.
 */
#include "TMarried.h"

#include "engine/AgeBand.h"
#include "engine/DateOrNone.h"
#include "engine/RoundedUp.h"
#include "engine/TFiscora.h"
#include "engine/TPersonal.h"
#include "engine/TTOTINC.h"
#include "model/TTaxDocument.h"

namespace {

// Tax months run from the 6th; those before the month of marriage are counted
// from April.
double MonthsBefore(double month) {
  // Month 0 means no marriage date, and so no months before it.
  if (month == 0) return 0;
  // April gives 0, December 8, January 9 and March 11.
  if (month >= 4) return month - 4;
  return month + 8;
}

}  // namespace

TDate TMarried::OwnDateOfBirth() {
  return M.OwnDateOfBirth.Get([&] { return DateOrNone(Document().PersonalDetails.DateOfBirth); });
}

TDate TMarried::SpouseDateOfBirth() {
  const TDate spouse = DateOrNone(Document().PersonalDetails.SpouseDateOfBirth);
  const TDate previousWife = DateOrNone(Document().Allowances.Married.PreviousWifeBirthDate);
  // The test above 0 keeps a missing previous date from winning as the earliest.
  if (previousWife > 0 && previousWife < spouse) return previousWife;
  return spouse;
}

TDate TMarried::DateOfMarriage() {
  return DateOrNone(Document().Allowances.Married.MarriageDate);
}

TDate TMarried::MarriageAgeDate() {
  const TDate own = OwnDateOfBirth();
  const TDate spouse = SpouseDateOfBirth();
  return own < spouse ? own : spouse;
}

double TMarried::MarriedCouplesAllowanceByAge() {
  const TVaria& v = Root.Varia();
  return ByAgeBand(v, MarriageAgeDate(), v.C18, v.C19, v.C20);
}

double TMarried::AgeIncome() {
  return Root.TOTINC().IncomeForAgeAllowance();
}

double TMarried::IncomeLimit() {
  return Root.Varia().C22;
}

double TMarried::IncomeAboveLimit() {
  if (IncomeLimit() >= AgeIncome()) return 0;
  return AgeIncome() - IncomeLimit();
}

double TMarried::HalfIncomeAboveLimit() {
  return IncomeAboveLimit() * 0.5;
}

double TMarried::PersonalAllowanceWithdrawn() {
  return Root.Personal().AgeAllowanceWithdrawn();
}

double TMarried::AllowanceReduction() {
  // With income 2,000 above the limit and 600 already lost from the personal allowance, 1,000 -
  // 600 = 400 comes off here.
  return HalfIncomeAboveLimit() - PersonalAllowanceWithdrawn();
}

double TMarried::ReducedAllowance() {
  return MarriedCouplesAllowanceByAge() - AllowanceReduction();
}

double TMarried::RestrictedMarriedCouplesAllowance() {
  return MaxDouble(ReducedAllowance(), MinimumAmount());
}

double TMarried::MinimumAmount() {
  return Root.Varia().C18;
}

bool TMarried::MarriedInTheYear() {
  const TDate married = DateOfMarriage();
  // Both ends are exclusive: a marriage on the C3 or C6 date itself does not count.
  return married > Root.Varia().C3 && married < Root.Varia().C6;
}

double TMarried::MonthlyAllowance() {
  if (!MarriedInTheYear()) return 0;
  return RestrictedMarriedCouplesAllowance() / 12;
}

double TMarried::MonthlyMinimumAmount() {
  if (!MarriedInTheYear()) return 0;
  return MinimumAmount() / 12;
}

// The calendar month in which the tax month of the marriage begins.
double TMarried::MarriageMonth() {
  const TDate married = DateOfMarriage();
  if (married == ZeroDate) return 0;
  // Five days back puts the 6th on the 1st: 5 May becomes 30 April, month 4, and 6 May becomes 1
  // May, month 5.
  return DecodeDate(married - 5).Month;
}

double TMarried::MinimumMarriageMonth() {
  return MarriageMonth();
}

double TMarried::MonthsBeforeMarriage() {
  return MonthsBefore(MarriageMonth());
}

double TMarried::MinimumMonthsBeforeMarriage() {
  return MonthsBefore(MinimumMarriageMonth());
}

double TMarried::MonthsMarried() {
  // The tax month of the marriage counts in full: 20 July is month 7, with 3 months before it and
  // 9 left.
  return 12 - MonthsBeforeMarriage();
}

double TMarried::MinimumMonthsMarried() {
  return 12 - MinimumMonthsBeforeMarriage();
}

double TMarried::ProRatedAllowance() {
  return MonthsMarried() * MonthlyAllowance();
}

double TMarried::ProRatedMinimumAmount() {
  return MinimumMonthsMarried() * MonthlyMinimumAmount();
}

double TMarried::ProRatedAllowanceRounded() {
  // Rounding waits until after the multiplication, so the monthly twelfth keeps its fraction.
  return RoundedUp(ProRatedAllowance());
}

double TMarried::ProRatedMinimumRounded() {
  return RoundedUp(ProRatedMinimumAmount());
}

double TMarried::MarriedCouplesAllowance() {
  // The monthly figures are 0 outside the year of marriage, so the whole-year amount has to be
  // chosen there.
  if (MarriedInTheYear()) return ProRatedAllowanceRounded();
  return RestrictedMarriedCouplesAllowance();
}

double TMarried::MinimumAmountDue() {
  if (MarriedInTheYear()) return ProRatedMinimumRounded();
  return MinimumAmount();
}
