// Deductions and allowances (D) set off against the income categories in a
// fixed order: the non-savings income above the starting-rate limit, then the
// lump sums and gains, then the non-savings income inside the starting band.
// The savings chain starts again from D less categories 1 and 2 and goes on
// through savings, dividends, notional-tax income and notional-tax gains.
#pragma once

#include "engine/TTaxBase.h"

class TSETOFFDEDS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double NonSavingsIncome();
  double LumpSumsAndGains();
  double SavingsIncome();
  double DividendIncome();
  double NotionalTaxIncome();
  double NotionalTaxGains();
  double TotalIncome();
  double StartingRateLimit();
  double NonSavingsAboveStartingLimit();
  double StartingLimitUnused();
  double DeductionsAndAllowances();  // D
  double DeductionsLeftForLumpSumsAndGains();
  double NonSavingsAboveLimitTaxable();
  double LumpSumsAndGainsTaxable();
  double DeductionsLeftForStartingBand();
  double NonSavingsCeiling();
  double NonSavingsReduction();
  double NonSavingsTaxable();
  double NonSavingsAndLumpSums();
  double DeductionsLeftForSavings();
  double SavingsTaxable();
  double DeductionsLeftForDividends();
  double DividendsTaxable();
  double DeductionsLeftForNotionalTaxIncome();
  double NotionalTaxIncomeTaxable();
  double DeductionsLeftForNotionalTaxGains();
  double NotionalTaxGainsTaxable();
  // A summary figure; the bands take the slices above.
  double TaxableIncome();
};
