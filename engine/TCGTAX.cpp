/*
 * Splits the assessable gains into three slices, taxed at C7, C8 and C11. The first two slices
 * each take the smaller of the gains still unplaced and the room left in their band; the third is
 * whatever remains, so the slices add up to the assessable gains. No figure is stored here, so a
 * cell works its whole chain out again when called.
 */
#include "TCGTAX.h"

#include "engine/TCGADJUST.h"
#include "engine/TCGT.h"
#include "engine/TFiscora.h"
#include "engine/TTST.h"
#include "engine/TTopopt.h"
#include "model/TTaxDocument.h"

double TCGTAX::AssessableChargeableGains() {
  return Root.CGT().AssessableChargeableGains();
}

double TCGTAX::AdditionalLiabilityInRespectOfOffshoreTrusts() {
  return Document().CapitalGains.OffshoreTrustLiability;
}

double TCGTAX::ForeignTaxCreditReliefOnGains() {
  return Root.TST().ForeignTaxCreditReliefOnGains();
}

double TCGTAX::TopSlicingRelief() {
  return Root.Topopt().TopSlicingReliefDue();
}

// Top slicing relief decides which pair of CGADJUST figures is read. BasicBandRoomForGains makes
// the same test, so keep the two conditions alike.
double TCGTAX::StartingBandRoomForGains() {
  if (TopSlicingRelief() > 0) return Root.CGADJUST().StartingBandLeft();
  return Root.CGADJUST().StartingBandLeftAfterIncome();
}

double TCGTAX::BasicBandRoomForGains() {
  if (TopSlicingRelief() > 0) return Root.CGADJUST().BasicBandLeft();
  return Root.CGADJUST().BasicBandLeftAfterIncome();
}

double TCGTAX::GainsAtStartingRate() {
  return MinDouble(AssessableChargeableGains(), StartingBandRoomForGains());
}

double TCGTAX::StartingRateTax() {
  return GainsAtStartingRate() * Root.Varia().C7;
}

double TCGTAX::GainsAboveStartingRate() {
  return AssessableChargeableGains() - GainsAtStartingRate();
}

double TCGTAX::GainsAtLowerRate() {
  return MinDouble(GainsAboveStartingRate(), BasicBandRoomForGains());
}

double TCGTAX::LowerRateTax() {
  return GainsAtLowerRate() * Root.Varia().C8;
}

double TCGTAX::GainsInBands() {
  return GainsAtStartingRate() + GainsAtLowerRate();
}

// With gains of 5,000 and room of 1,200 and 3,000, the remainder taxed here is 800.
double TCGTAX::GainsAtHigherRate() {
  return AssessableChargeableGains() - GainsInBands();
}

double TCGTAX::HigherRateTax() {
  return GainsAtHigherRate() * Root.Varia().C11;
}

double TCGTAX::TaxOnGainsAtRates() {
  return StartingRateTax() + LowerRateTax() + HigherRateTax();
}

// Never below 0: relief on foreign gains cannot exceed the tax it relieves,
// and the total due and the gift-aid test read this figure.
double TCGTAX::CapitalGainsTaxDue() {
  // The trust liability joins before the credit comes off, so the credit can reduce it too: 300 +
  // 100 - 450 gives 0, not -50.
  return MaxDouble(0, TaxOnGainsAtRates() + AdditionalLiabilityInRespectOfOffshoreTrusts() -
                          ForeignTaxCreditReliefOnGains());
}
