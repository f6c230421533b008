// Blind person's and married couple's allowance that the claimant's own tax
// cannot use, for the review's surplus-transfer warnings.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TSurpOpt : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double DeductionsLeftBeforeDividends();
  double BlindAllowance();
  // Stops at the first test that holds.
  bool HigherRateOrRetainedTaxTest();
  double SurplusBlindAllowance();
  // 0 no surplus blind allowance; 1 with higher-rate or retained tax; 2 without.
  int TransferOption();
  double TaxBeforeRestrictedReliefs();
  double MCARelief();
  double SurplusMCARelief();
  bool HasSurplusMCARelief();
  bool SurplusBlindAndMCA();

private:
  struct TMemos {
    TMemo<double> DeductionsLeftBeforeDividends;
    TMemo<bool> HasSurplusMCARelief;
  } M;
};
