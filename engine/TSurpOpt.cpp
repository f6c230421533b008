/*
 * Tests whether the claimant has blind person's allowance or married couple's relief to spare.
 * Deductions left before dividends cap the blind allowance, while the married couple's relief is
 * set against tax net of the other reductions. SurplusBlindAndMCA is true only when both leave a
 * surplus. Two answers are held in M until Reset; the rest are worked out on each call.
 */
#include "TSurpOpt.h"

#include "engine/TANNUITIES.h"
#include "engine/TBlind.h"
#include "engine/TFiscora.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTTAX.h"
#include "model/Utils.h"

double TSurpOpt::DeductionsLeftBeforeDividends() {
  return M.DeductionsLeftBeforeDividends.Get(
      [&] { return Root.SETOFFDEDS().DeductionsLeftForDividends(); });
}

double TSurpOpt::BlindAllowance() {
  return MaxDouble(0, Root.Blind().RegisteredBlindAllowance());
}

bool TSurpOpt::HigherRateOrRetainedTaxTest() {
  if (Root.TAXBANDS().DividendsAtUpperRate() > 0) return true;
  if (Root.TAXBANDS().NotionalTaxGainsAtHigherRate() > 0) return true;
  if (Root.ANNUITIES().TaxRetainedOnAnnuities() > 0) return true;
  return Root.TOTTAX().TaxAfterReductions() < Root.TOTTAX().GiftAidTaxNotCoveredByGainsTax();
}

double TSurpOpt::SurplusBlindAllowance() {
  return MinDouble(DeductionsLeftBeforeDividends(), BlindAllowance());
}

int TSurpOpt::TransferOption() {
  if (SurplusBlindAllowance() <= 0) return 0;
  if (HigherRateOrRetainedTaxTest()) return 1;
  return 2;
}

// TotalTaxReductions already includes the restricted-rate reduction, so it is added back here.
// With 1,000 at the bands and reductions of 400, of which 150 are restricted, the result is 750;
// relief of 900 then leaves a surplus of 150.
double TSurpOpt::TaxBeforeRestrictedReliefs() {
  TTOTTAX& liability = Root.TOTTAX();
  return liability.TaxAtBands() -
         (liability.TotalTaxReductions() - liability.RestrictedRateReduction());
}

double TSurpOpt::MCARelief() {
  return Root.RRALLOWS().MarriedCouplesAllowance() * Root.Varia().F18;
}

double TSurpOpt::SurplusMCARelief() {
  return MaxDouble(MCARelief() - TaxBeforeRestrictedReliefs(), 0);
}

bool TSurpOpt::HasSurplusMCARelief() {
  return M.HasSurplusMCARelief.Get([&] { return SurplusMCARelief() > 0; });
}

bool TSurpOpt::SurplusBlindAndMCA() {
  const int option = TransferOption();
  return (option == 1 || option == 2) && HasSurplusMCARelief();
}
