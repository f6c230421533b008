/*
 * Gathers the married couple's, surplus and bereavement allowances and adds maintenance relief to
 * them. Marital status and sex come from the document, while the shares, the bereavement test and
 * the residence test come from other calculators. Two results are remembered until Reset, so Reset
 * must run after the document changes.
 */
#include "TRRALLOWS.h"

#include "engine/MaritalStatus.h"
#include "engine/TALLOWS.h"
#include "engine/TFiscora.h"
#include "engine/TMarrAll.h"
#include "engine/TMarried.h"
#include "engine/TMntOut.h"
#include "engine/TWba.h"
#include "model/TTaxDocument.h"

bool TRRALLOWS::MarriedAtStartOfYear() {
  return Document().PersonalDetails.MaritalStatusStart == MaritalStatus::Married;
}

bool TRRALLOWS::MarriedAtEndOfYear() {
  return Document().PersonalDetails.MaritalStatusEnd == MaritalStatus::Married;
}

bool TRRALLOWS::WidowedAtEndOfYear() {
  return Document().PersonalDetails.MaritalStatusEnd == MaritalStatus::Widowed;
}

// A husband whose wife dies in the year keeps the allowance for that year; a
// widow's share of it goes through the transfer rules instead. Asked for every
// foreign item, so the dates of birth are read once per reset.
bool TRRALLOWS::CanClaimMarriedCouplesAllowance() {
  return M.CanClaimMarriedCouplesAllowance.Get([&] {
    // This comes before the marital tests, so a date after C21 rules the claim out whatever the
    // status. A date equal to C21 still passes.
    if (Root.Married().MarriageAgeDate() > Root.Varia().C21) return false;
    if (WidowedAtEndOfYear())
      return MarriedAtStartOfYear() && Document().PersonalDetails.Male == 1;
    // Marriage at either end of the year is enough, so a wedding or a separation during the year
    // keeps the claim.
    return MarriedAtStartOfYear() || MarriedAtEndOfYear();
  });
}

double TRRALLOWS::MarriedCouplesAllowance() {
  if (!CanClaimMarriedCouplesAllowance()) return 0;
  if (Document().PersonalDetails.Male == 1) return Root.MarrAll().HusbandsShare();
  return Root.MarrAll().WifesShare();
}

double TRRALLOWS::MarriedCouplesSurplusAllowance() {
  return Document().Allowances.Married.SurplusAmount;
}

double TRRALLOWS::WidowsBereavementAllowance() {
  // Male and Female are separate fields. With neither set to 1, this gives 0, while
  // MarriedCouplesAllowance takes the wife's share.
  if (Document().PersonalDetails.Female != 1) return 0;
  if (!Root.Wba().IsWidowsBereavementDue()) return 0;
  return Root.Varia().C25;
}

bool TRRALLOWS::NoAllowancesAsNonResident() {
  return Root.ALLOWS().NoAllowancesAsNonResident();
}

double TRRALLOWS::AllowancesAtRestrictedRate() {
  // Maintenance relief is added later, in RestrictedRateReliefsTotal, and so escapes this test.
  if (NoAllowancesAsNonResident()) return 0;
  return MarriedCouplesSurplusAllowance() + MarriedCouplesAllowance() +
         WidowsBereavementAllowance();
}

double TRRALLOWS::MaintenanceRelief() {
  return Root.MntOut().MaintenanceRelief();
}

double TRRALLOWS::RestrictedRateReliefsTotal() {
  return AllowancesAtRestrictedRate() + MaintenanceRelief();
}

double TRRALLOWS::AllowancesClaimedTotal() {
  return M.AllowancesClaimedTotal.Get([&] {
    // The same three allowances as in AllowancesAtRestrictedRate, without the residence test; an
    // allowance added to one sum belongs in the other too.
    return MarriedCouplesAllowance() + MarriedCouplesSurplusAllowance() +
           WidowsBereavementAllowance();
  });
}
