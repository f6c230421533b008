// Benefits in kind and expense payments received from each job.
#pragma once

#include "engine/TTaxBase.h"

class TJob;

class Tperks : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // Mobile telephones and the mileage allowance are not benefits here.
  double BenefitsInKind(const TJob& job);
  double ExpensesPaymentsReceived(const TJob& job);
  double BenefitsAndExpensesReceived(const TJob& job);
};
