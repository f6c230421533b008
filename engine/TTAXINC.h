// Foreign tax credit relief: the six taxable income categories with one
// foreign item's income taken out. The entry's own category also takes the
// rise in the personal allowance, not floored, so it can turn negative.
#pragma once

#include "engine/TTaxBase.h"

class TForeignItem;
struct TReliefWork;

class TTAXINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double NonSavingsAfterItem(const TReliefWork& work, const TForeignItem& item);
  double LumpSumsAndGainsAfterItem(const TReliefWork& work);
  double SavingsAfterItem(const TReliefWork& work, const TForeignItem& item);
  double DividendsAfterItem(const TReliefWork& work, const TForeignItem& item);
  double NotionalTaxIncomeAfterItem(const TReliefWork& work);
  double NotionalTaxGainsAfterItem(const TReliefWork& work);

private:
  double CategoryAfterItem(double left, int kind, const TReliefWork& work,
                           const TForeignItem& item);
};
