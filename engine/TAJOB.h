// Pay from each job and the totals over all jobs.
#pragma once

#include "engine/TTaxBase.h"

class TJob;

class TAJOB : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double PaymentsFromP60(const TJob& job);
  double OtherPayments(const TJob& job);
  double Tips(const TJob& job);
  double MoneyTotal(const TJob& job);
  double PayAndBenefits(const TJob& job);
  double PayAndBenefitsFloored(const TJob& job);
  double IncomeBeforeDeductions(const TJob& job);
  double TotalFromJob(const TJob& job);
  double JobDeductions(const TJob& job);
  double NetIncome(const TJob& job);
  double NetIncomeFromJob(const TJob& job);
  // Expenses never reduce another job's income: each job is floored.
  double TaxableIncomeFromJob(const TJob& job);

  double TotalTaxableIncome();
  // Non-savings income: the box R lump sums are taxed apart from it.
  double EmploymentIncomeExcludingBoxR();
  double StudentLoanDeductions();

private:
  struct TMemos {
  } M;
};
