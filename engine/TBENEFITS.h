// Taxable state benefits, the industrial death benefit pension among them.
#pragma once

#include "engine/TTaxBase.h"

class TBENEFITS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double WidowedMothersAllowance();
  double InvalidCareAllowance();
  double IndustrialDeathBenefitPension();
  double JobseekersAllowance();
  double TaxableIncapacityBenefit();
  double StatutorySickAndMaternityPay();
  double BenefitsTotal();
  double TotalTaxableBenefits();
};
