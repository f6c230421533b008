/*
 * Recomputes the income categories for one foreign item from the figures in TReliefWork.
 * Non-savings, savings and dividends go through CategoryAfterItem, which adjusts a category only
 * if the item is of its kind. The other three cannot hold a foreign item's income here and are
 * only floored at nil.
 */
#include "TTAXINC.h"

#include "engine/ReliefWork.h"
#include "engine/TFiscora.h"
#include "engine/TPersonal2.h"
#include "model/ForeignItemList.h"
#include "model/Utils.h"

// A claiming entry takes its income out and its deductions back in; the
// allowance increase comes off the entry's category whether it claims or not.
double TTAXINC::CategoryAfterItem(double left, int kind, const TReliefWork& work,
                                  const TForeignItem& item) {
  if (item.IncomeKind != kind) return MaxDouble(0, left);
  const double taken = item.ClaimRelief ? item.AmountChargeable : 0;
  const double deductions = item.ClaimRelief ? item.RelevantDeductions : 0;
  // The floor comes before the deductions go back, so income beyond the category does not eat into
  // them. With 5,000 left, 6,000 taken, deductions of 400 and an allowance increase of 700, the
  // result is 0 + 400 - 700 = -300.
  return MaxDouble(0, left - taken) + deductions - Root.Personal2().AllowanceIncrease(work);
}

double TTAXINC::NonSavingsAfterItem(const TReliefWork& work, const TForeignItem& item) {
  return CategoryAfterItem(work.WorkNonSavings, OtherIncomeKind, work, item);
}

double TTAXINC::LumpSumsAndGainsAfterItem(const TReliefWork& work) {
  return MaxDouble(0, work.WorkLumpSumsAndGains);
}

double TTAXINC::SavingsAfterItem(const TReliefWork& work, const TForeignItem& item) {
  return CategoryAfterItem(work.WorkSavings, SavingsIncomeKind, work, item);
}

double TTAXINC::DividendsAfterItem(const TReliefWork& work, const TForeignItem& item) {
  return CategoryAfterItem(work.WorkDividends, DividendIncomeKind, work, item);
}

double TTAXINC::NotionalTaxIncomeAfterItem(const TReliefWork& work) {
  return MaxDouble(0, work.WorkNotionalTaxIncome);
}

double TTAXINC::NotionalTaxGainsAfterItem(const TReliefWork& work) {
  return MaxDouble(0, work.WorkNotionalTaxGains);
}
