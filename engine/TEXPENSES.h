// Employment expenses (apart from the document's expenses record).
#pragma once

#include "engine/TTaxBase.h"

class TJob;

class TEXPENSES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  // The taxable expense payments and allowances the job paid.
  double PaymentsReceived(const TJob& job);
  // The relief claimed for expenses.
  double ExpensesPaid(const TJob& job);
};
