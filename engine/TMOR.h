// Ministers of religion: income, taxable income and UK tax paid.
#pragma once

#include "engine/TTaxBase.h"

class TMOR : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double TaxableIncomeExcludingBoxR();
  double TotalUkTaxPaid();
  double TotalTaxableIncome();
  double LivingAccommodationVouchersAndCreditCards();
  double TaxableBenefitsAndExpenses();
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
