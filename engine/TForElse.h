// Foreign tax credit relief on foreign income entered elsewhere in the return.
#pragma once

#include "engine/TTaxBase.h"

class TForeignTaxCredit;

class TForElse : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double ForeignTax(const TForeignTaxCredit& item);
  double AmountChargeable(const TForeignTaxCredit& item);
  bool ClaimForTaxCreditRelief(const TForeignTaxCredit& item);
  // Measured on the amount chargeable: there is no amount before tax.
  double ForeignTaxRate(const TForeignTaxCredit& item);
};
