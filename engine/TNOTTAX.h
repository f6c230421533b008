// Notional tax and non-repayable tax credits: tax treated as paid that reduces
// the liability but is never repaid.
#pragma once

#include "engine/TTaxBase.h"

class TNOTTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Notional tax, limited to the taxable part of the income that carries it.
  double PartnershipNotionalDividends();
  double UKNotionalDividends();
  double NotionalCreditDividends();
  double DividendsTaxable();
  double TaxableNotionalCreditDividends();
  double DividendNotionalCredit();
  double NotionalTaxIncomeTaxable();
  double NotionalTaxIncome();
  double TaxableNotionalTaxIncome();
  double NotionalTaxIncomeCredit();
  double TaxableNonRepayableEstateSavings();
  double EstateSavingsNotionalCredit();
  double NotionalTaxCredits();

  // The dividend credit on the dividends the deductions and allowances covered.
  double DividendIncome();
  double TaxableDividends();
  double DividendsCoveredByDeductions();
  double RepayableCreditDividends();
  double DividendsWithoutRepayableCredit();
  double CoveredDividendsWithoutRepayableCredit();
  double NonRepayableCreditDividends();
  double GiftAidTaxAboveBands();
  double GiftAidIncomeAboveBands();
  double CoveredDividendsLeft();
  double CoveredDividendsWithinAllowances();
  double NonRepayableDividendsCharged();
  double CoveredDividendsBeyondAllowances();
  double NonRepayableCreditBase();
  double NonRepayableTaxCredits();
};
