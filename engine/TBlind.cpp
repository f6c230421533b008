/*
 * Gives the allowance from the settings when an authority is entered, and the surplus as entered.
 */
#include "TBlind.h"

#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

double TBlind::RegisteredBlindAllowance() {
  if (Document().Allowances.Blind.Authority.empty()) return 0;
  return Root.Varia().C27;
}

double TBlind::SurplusAllowanceEntered() {
  return Document().Allowances.Blind.SurplusAmount;
}
