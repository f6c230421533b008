/*
 * Compares two full runs of the tax total, each read while its own TCarryBackScope is alive, since
 * the scope restores the switch on return.
 */
#include "TCarryBack.h"

#include "engine/TCarryBackScope.h"
#include "engine/TFiscora.h"
#include "engine/TSUM.h"
#include "model/TTaxDocument.h"

double TCarryBack::TotalWithoutCarryBack() {
  const TCarryBackScope carryBack(Root, 0);
  return Root.SUM().TotalTaxDue();
}

double TCarryBack::TotalWithCarryBack() {
  const TCarryBackScope carryBack(Root, 1.0);
  return Root.SUM().TotalTaxDue();
}

double TCarryBack::CarryBackEffect() {
  const double without = TotalWithoutCarryBack();
  const double with = TotalWithCarryBack();
  // A saving is positive: 5,000 without and 4,400 with gives 600.
  return without - with;
}

double TCarryBack::TaxReclaimingNow() {
  const double effect = CarryBackEffect();
  return effect + Document().OtherInformation.OtherMatters.TaxReliefClaimedNow;
}
