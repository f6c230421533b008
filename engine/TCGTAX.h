// Capital gains tax, banded on top of the income.
#pragma once

#include "engine/TTaxBase.h"

// Holds no fields of its own: figures come from the document, the rates and other calculators at
// each call, so there is nothing here for a Reset to clear.
class TCGTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double AssessableChargeableGains();
  double AdditionalLiabilityInRespectOfOffshoreTrusts();
  double ForeignTaxCreditReliefOnGains();
  double TopSlicingRelief();
  double StartingBandRoomForGains();
  double BasicBandRoomForGains();
  double GainsAtStartingRate();
  double StartingRateTax();
  double GainsAboveStartingRate();
  double GainsAtLowerRate();
  double LowerRateTax();
  double GainsInBands();
  double GainsAtHigherRate();
  double HigherRateTax();
  double TaxOnGainsAtRates();
  double CapitalGainsTaxDue();
};
