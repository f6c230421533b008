// Taxable state benefits.
#pragma once

#include "engine/TTaxBase.h"

class TBENEFITS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TotalTaxableBenefits();
  double WidowedMothersAllowance();
  double InvalidCareAllowance();
  double TaxableIncapacityBenefit();
  double StatutorySickAndMaternityPay();
  double IndustrialDeathBenefitPension();
  double JobseekersAllowance();
};
