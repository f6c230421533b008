// The non-resident's limit: the tax on the income without the disregarded UK
// income, with no personal allowances, plus the tax deducted from or credited
// on the disregarded income.
#pragma once

#include "engine/TTaxBase.h"

class TNONRES : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double UKSavingsIncome();
  double StatePensions();
  double DisregardedBenefits();
  double DisregardedIncome();
  double TaxOnDisregardedIncome();
  // Total income with the total deductions added back.
  double IncomeWithDeductions();
  double LimitIncome();
  // Banded with the plain bands; the higher-rate income that would have
  // fallen in the extended band is relieved instead.
  double LimitIncomeAtStartingRate();
  double LimitStartingRateTax();
  double LimitIncomeAboveStartingBand();
  double LimitIncomeAtBasicRate();
  double LimitBasicRateTax();
  double LimitIncomeAtHigherRate();
  double LimitHigherRateTax();
  double LimitTaxAtBands();
  double BasicBandExtension();
  double HigherRateIncomeInExtension();
  double BandExtensionRelief();
  double MaintenanceRelief();
  double MaintenanceReduction();
  double ForeignAndShareSchemeReliefs();
  double NotionalTaxReductions();
  // May be below 0: the tax on the disregarded income is still to come.
  double LimitTaxAfterReductions();
  double LimitTaxWithDisregardedTax();
  double LimitBeforeCredits();
  double NonRepayableCreditIncome();
  double NonRepayableCredits();
  // Never below 0.
  double NonResidentLimit();
};
