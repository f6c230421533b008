// Other taxable income and the losses set against it.
#pragma once

#include "engine/TTaxBase.h"

class TAllOthInc : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TaxDeducted();
  double AmountAfterTaxDeducted();
  double GrossAmountEntered();
  double LossesUsedEntered();
  double NetAndTax();
  // Chosen on the totals: once any item has a gross amount, the gross
  // amounts count for all and items with only net and tax count for nothing.
  double GrossAmount();
  double AmountBeforeTax();
  double LossesUsedThisYear();
  double OtherIncomeAfterLosses();
};
