// The base of the calculators of trust and estate income: each kind is entered
// as the amount received net of tax at one rate, its taxable amount is that
// grossed by the rate's divisor and the tax paid is the difference.
#pragma once

#include "engine/TTaxBase.h"
#include "engine/TVaria.h"

class TOtherIncome;

class TGrossedIncomeBase : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  struct TKind {
    double TOtherIncome::*Received;
    double TVaria::*Divisor;
  };

protected:
  double Received(const TKind& kind) const;
  double TaxableAmount(const TKind& kind) const;
  double TaxPaid(const TKind& kind) const;
};
