/*
 * Gathers the personal and blind person's allowances, each of which first passes the same
 * non-residence test, so that the totals need no test of their own. The amounts come from the
 * settings and from the personal and blind calculators.
 */
#include "TALLOWS.h"

#include "engine/TBlind.h"
#include "engine/TFiscora.h"
#include "engine/TPersonal.h"
#include "model/TTaxDocument.h"

// Either claim, set to exactly 1, is enough to keep the allowances.
bool TALLOWS::NoAllowancesAsNonResident() {
  const TNonResidence& n = Document().PersonalDetails.NonResidence;
  return n.ClaimingNonResidence == 1 && n.ClaimUKAllowances != 1 && n.UKAllowancesOtherReason != 1;
}

double TALLOWS::BasicPersonalAllowance() {
  if (NoAllowancesAsNonResident()) return 0;
  return Root.Varia().C13;
}

// Only the excess over C13, so that this and the basic allowance add up to PersonalAllowance
// again: 6,000 against a C13 of 5,000 gives 1,000.
double TALLOWS::AgeAllowanceAddition() {
  if (NoAllowancesAsNonResident()) return 0;
  return Root.Personal().PersonalAllowance() - Root.Varia().C13;
}

double TALLOWS::BlindPersonsAllowance() {
  if (NoAllowancesAsNonResident()) return 0;
  return Root.Blind().RegisteredBlindAllowance();
}

double TALLOWS::BlindPersonsSurplusAllowance() {
  if (NoAllowancesAsNonResident()) return 0;
  return Root.Blind().SurplusAllowanceEntered();
}

double TALLOWS::TotalAllowances() {
  return BasicPersonalAllowance() + AgeAllowanceAddition() + BlindPersonsAllowance() +
         BlindPersonsSurplusAllowance();
}

double TALLOWS::BlindAllowancesTotal() {
  return M.BlindAllowancesTotal.Get(
      [&] { return BlindPersonsAllowance() + BlindPersonsSurplusAllowance(); });
}
