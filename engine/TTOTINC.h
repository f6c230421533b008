// Total income, the deductions made from it and the allowances.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TTOTINC : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double TotalIncome();
  double PensionContributionsDeduction();
  double AnnuitiesGross();
  double QualifyingLoanInterest();
  double GiftsOfInvestmentsToCharity();
  double LossesAndOtherDeductions();
  double TradeUnionDeduction();
  // Foreign tax on trust and estate income with no credit relief claimed,
  // never more than that income.
  double TrustsForeignTaxDeduction();
  double TotalDeductions();
  double TotalAllowances();
  // What the set-off takes from the income categories.
  double TotalDeductionsAndAllowances();
  double AgeAllowanceIncomeAdditions();
  double IncomeBeforeAgeDeductions();
  double AgeAllowanceDeductions();
  // The income the age-related allowances compare with their limit; not below 0.
  double IncomeForAgeAllowance();

private:
  struct TMemos {
    TMemo<double> TotalIncome, PensionContributionsDeduction, AnnuitiesGross,
        QualifyingLoanInterest, GiftsOfInvestmentsToCharity, LossesAndOtherDeductions,
        TradeUnionDeduction, TrustsForeignTaxDeduction, TotalDeductions, TotalAllowances,
        TotalDeductionsAndAllowances, AgeAllowanceIncomeAdditions, IncomeBeforeAgeDeductions,
        AgeAllowanceDeductions, IncomeForAgeAllowance;
  } M;
};
