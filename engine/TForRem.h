// Foreign income taxed on the remittance basis.
#pragma once

#include "engine/TTaxBase.h"

class TForeignRemittanceDividend;

// Rows are passed in by the caller; only the two totals look up the current document.
class TForRem : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double AmountBeforeTax(const TForeignRemittanceDividend& item);
  double UKTax(const TForeignRemittanceDividend& item);
  double ForeignTax(const TForeignRemittanceDividend& item);
  // The raw entry, which may differ from AmountChargeable.
  double AmountChargeableEntered(const TForeignRemittanceDividend& item);
  double AmountChargeable(const TForeignRemittanceDividend& item);
  double ForeignTaxRate(const TForeignRemittanceDividend& item);
  bool ClaimForTaxCreditRelief(const TForeignRemittanceDividend& item);

  // This and TotalUKTax feed the totals in TForOthr.
  double TotalAmountChargeable();
  double TotalUKTax();
};
