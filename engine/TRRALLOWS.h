// The allowances and reliefs given at the restricted rate: the married
// couple's allowance, the surplus of it from the spouse, the widow's
// bereavement allowance and maintenance relief.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TRRALLOWS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  bool MarriedAtStartOfYear();
  bool MarriedAtEndOfYear();
  bool WidowedAtEndOfYear();
  bool CanClaimMarriedCouplesAllowance();
  // The husband's share for a man, the wife's for anyone else.
  double MarriedCouplesAllowance();
  double MarriedCouplesSurplusAllowance();
  double WidowsBereavementAllowance();
  bool NoAllowancesAsNonResident();
  // None for a non-resident who claims no UK allowances.
  double AllowancesAtRestrictedRate();
  // Kept by a non-resident.
  double MaintenanceRelief();
  double RestrictedRateReliefsTotal();
  // What is claimed, whatever the residence.
  double AllowancesClaimedTotal();

private:
  struct TMemos {
    TMemo<bool> CanClaimMarriedCouplesAllowance;
    TMemo<double> AllowancesClaimedTotal;
  } M;
};
