/*
 * Finds the starting and basic band room left for gains by two separate routes. The first rebuilds
 * the bands from the top-sliced income less gifts of investments; the second, in the last two
 * methods, reads what the income tax bands have left.
 */
#include "TCGADJUST.h"

#include "engine/TFiscora.h"
#include "engine/TMORLUMP.h"
#include "engine/TOtherRentals.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"
#include "engine/TTopopt.h"
#include "engine/Tlumpsum.h"
#include "model/Utils.h"

double TCGADJUST::TopSlicedIncome() {
  return Root.Topopt().TopSlicedTaxableIncome() + Root.lumpsum().TotalFromBoxR() +
         Root.MORLUMP().FromBoxR() + Root.OtherRentals().ChargeablePremiums();
}

double TCGADJUST::IncomeForGainsBands() {
  return MaxDouble(0, TopSlicedIncome() - Root.TOTINC().GiftsOfInvestmentsToCharity());
}

double TCGADJUST::StartingBandLeft() {
  return MaxDouble(0, Root.Varia().F7 - IncomeForGainsBands());
}

double TCGADJUST::StartingBandUsed() {
  return MaxDouble(0, Root.Varia().F7 - StartingBandLeft());
}

// With F7 at 1,000, a basic band of 20,000 and income of 5,000, the starting band is used up, the
// top is 21,000 and the basic band has 16,000 left.
double TCGADJUST::BandTopAfterStarting() {
  return StartingBandUsed() + Root.TAXBANDS().ExtendedBasicBand();
}

double TCGADJUST::IncomeAgainstBasicBand() {
  return MaxDouble(0, IncomeForGainsBands() - StartingBandLeft());
}

double TCGADJUST::BasicBandLeft() {
  return MaxDouble(0, BandTopAfterStarting() - IncomeAgainstBasicBand());
}

// The notional-tax gains are still to come off the room left after lump sums and gains.
double TCGADJUST::StartingBandLeftAfterIncome() {
  TTAXBANDS& bands = Root.TAXBANDS();
  return MaxDouble(0, bands.StartingBandLeftAfterLumpSumsAndGains() -
                          bands.NotionalTaxGainsInStartingBand());
}

double TCGADJUST::BasicBandLeftAfterIncome() {
  TTAXBANDS& bands = Root.TAXBANDS();
  return MaxDouble(0, bands.BasicBandLeftAfterLumpSumsAndGains() -
                          bands.NotionalTaxGainsInBasicBand());
}
