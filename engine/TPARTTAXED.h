// The partner's share of taxed income, less foreign tax not relieved.
#pragma once

#include "engine/TTaxBase.h"

class TIndPartner;

class TPARTTAXED : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double ShareOfTaxedIncomeLiableAt10(const TIndPartner& partner);
  double ForeignTaxDeductedOnAbove(const TIndPartner& partner);
  double ShareOfTaxedIncomeLiableAt20(const TIndPartner& partner);
  double ForeignTaxDeductedOnIncomeAbove(const TIndPartner& partner);
  double ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020(const TIndPartner& partner);
  double ForeignTaxDeductedOnIncomeWithinPreviousBox(const TIndPartner& partner);
  // Not floored: foreign tax above the share reduces the total over all
  // partnerships.
  double TaxedIncomeLiableAt10(const TIndPartner& partner);
  double TaxedIncomeLiableAt20(const TIndPartner& partner);
  double OtherTaxedIncome(const TIndPartner& partner);

  double TotalTaxedIncomeLiableAt10();
  double TotalTaxedIncomeLiableAt20();

private:
  struct TMemos {
  } M;
};
