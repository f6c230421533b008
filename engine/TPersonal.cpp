/*
 * Picks an allowance by date of birth, takes off half the income above the limit and never goes
 * below C13. Only the date of birth is remembered, until Reset; the other figures are worked out
 * again on each call.
 */
#include "TPersonal.h"

#include "engine/AgeBand.h"
#include "engine/DateOrNone.h"
#include "engine/TFiscora.h"
#include "engine/TTOTINC.h"
#include "model/TTaxDocument.h"

TDate TPersonal::DateOfBirth() {
  return M.DateOfBirth.Get([&] { return DateOrNone(Document().PersonalDetails.DateOfBirth); });
}

// A missing date of birth counts as the oldest band.
double TPersonal::AllowanceByAge() {
  const TVaria& v = Root.Varia();
  return ByAgeBand(v, DateOfBirth(), v.C13, v.C14, v.C15);
}

double TPersonal::AgeIncome() {
  return Root.TOTINC().IncomeForAgeAllowance();
}

double TPersonal::IncomeLimit() {
  return Root.Varia().C22;
}

double TPersonal::IncomeAboveLimit() {
  const double above = AgeIncome() - IncomeLimit();
  if (above >= 0) return above;
  return 0;
}

double TPersonal::AllowanceReduction() {
  // Income 1,000 above the limit costs 500 of allowance.
  return IncomeAboveLimit() * 0.5;
}

double TPersonal::ReducedAllowance() {
  return AllowanceByAge() - AllowanceReduction();
}

double TPersonal::PersonalAllowance() {
  // When the age band itself gives C13, this floor cancels the whole reduction, and
  // AgeAllowanceWithdrawn is then 0.
  return MaxDouble(ReducedAllowance(), Root.Varia().C13);
}

double TPersonal::AgeAllowanceWithdrawn() {
  return AllowanceByAge() - PersonalAllowance();
}
