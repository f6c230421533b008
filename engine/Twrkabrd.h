// Deductions for work abroad.
#pragma once

#include "engine/TTaxBase.h"

class TJob;

// Declares no fields and keeps no results between calls: each answer is read afresh from the job
// that is passed in.
class Twrkabrd : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double ForeignEarningsDeduction(const TJob& job);
  double ForeignEarningsNotTaxableEntered(const TJob& job);
  double ForeignTaxEntered(const TJob& job);
  double ForeignEarningsNotTaxableInTheUK(const TJob& job);
  double ForeignTaxNoCreditRelief(const TJob& job);
  double WorkAbroadDeductions(const TJob& job);
};
