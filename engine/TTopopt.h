// Top-slicing relief on life insurance gains: the higher-rate tax on the gains
// worked out again as if only one year's slice of each had been received.
#pragma once

#include "engine/TTaxBase.h"

class TTopopt : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // Total income without the box R lump sums and chargeable premiums.
  double IncomeForTopSlicing();
  double DeductionsForTopSlicing();
  double TaxableIncomeForTopSlicing();
  double TotalLifeGains();
  double TotalGainsPerYear();
  // The bands without the gift-aid extension.
  double BandsForTopSlicing();
  double IncomeAboveBands();
  double HigherRateTaxOnIncome();
  double IncomeWithSlicedGains();
  double IncomeWithSlicedGainsLessGains();
  double TopSlicedTaxableIncome();
  double SlicedIncomeAboveBands();
  double YearsFactor();
  double SlicedIncomeAboveBandsScaled();
  double HigherRateTaxOnSlices();
  double HigherRateTaxRelieved();
  double ScaledIncomeDifference();
  double BasicRateOnDifference();
  double TopSlicingRelief();
  double TopSlicingReliefDue();
};
