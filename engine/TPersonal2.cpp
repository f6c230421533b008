/*
 * Repeats the income test of the personal allowance with one entry's income taken out. The age
 * band comes from TPersonal, while the income figures come from the work record passed in, which
 * the caller must have filled beforehand.
 */
#include "TPersonal2.h"

#include "engine/ReliefWork.h"
#include "engine/TFiscora.h"
#include "engine/TPersonal.h"
#include "model/Utils.h"

// The same date and age band as the year's personal allowance.
TDate TPersonal2::DateOfBirth() {
  return Root.Personal().DateOfBirth();
}

double TPersonal2::AllowanceByAge() {
  return Root.Personal().AllowanceByAge();
}

double TPersonal2::IncomeAfterItem(const TReliefWork& work) {
  return work.WorkIncomeForAgeAllowance - work.WorkEntryIncome;
}

double TPersonal2::IncomeLimit() {
  return Root.Varia().C22;
}

double TPersonal2::IncomeOverLimit(const TReliefWork& work) {
  return MaxDouble(0, IncomeAfterItem(work) - IncomeLimit());
}

double TPersonal2::AllowanceReduction(const TReliefWork& work) {
  return IncomeOverLimit(work) * 0.5;
}

double TPersonal2::ReducedAllowance(const TReliefWork& work) {
  return AllowanceByAge() - AllowanceReduction(work);
}

double TPersonal2::AllowanceAfterItem(const TReliefWork& work) {
  return MaxDouble(ReducedAllowance(work), Root.Varia().C13);
}

double TPersonal2::AllowanceWithdrawnAfterItem(const TReliefWork& work) {
  return AllowanceByAge() - AllowanceAfterItem(work);
}

double TPersonal2::AllowanceIncrease(const TReliefWork& work) {
  // With a limit of 10,000, income of 12,000 and an entry of 1,500, the excess falls to 500 and
  // the reduction to 250. An age allowance of 6,000 becomes 5,750, so against a working allowance
  // of 5,000 the increase is 750.
  return AllowanceAfterItem(work) - work.WorkPersonalAllowance;
}
