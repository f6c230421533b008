// State pensions and other pensions.
#pragma once

#include "engine/TTaxBase.h"

// Declares the pension figures as parameterless methods returning doubles; the class adds no
// fields, so it stores no result of its own between calls.
class TPENSIONS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double StateRetirementPension();
  double WidowsPension();
  double OtherPensionsTaxDeducted();
  double OtherPensionsGross();
  double OtherPensionsDeduction();
  double OtherPensionsTaxable();
  double StatePensions();
  double TotalPensions();
  double OtherPensionsAfterTax();
};
