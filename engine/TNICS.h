// Class 4 National Insurance on the profits of all trades together.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TBusiness;
class TIndPartner;

class TNICS : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // Each trade's profit is floored after its change of basis and again after
  // its own adjustments brought forward; an excepted trade gives 0.
  bool BusinessExcepted(const TBusiness& business);
  double BusinessAdjustmentsBroughtForward(const TBusiness& business);
  double BusinessChangeOfBasis(const TBusiness& business);
  double BusinessLossesFromOtherBusinesses(const TBusiness& business);
  double BusinessOtherAdjustments(const TBusiness& business);
  double BusinessProfitBeforeAdjustments(const TBusiness& business);
  double BusinessProfitLessBroughtForward(const TBusiness& business);
  double BusinessClass4Profit(const TBusiness& business);
  bool PartnershipExcepted(const TIndPartner& partner);
  double PartnershipAdjustmentsBroughtForward(const TIndPartner& partner);
  double PartnershipChangeOfBasis(const TIndPartner& partner);
  double PartnershipLossesFromOtherBusinesses(const TIndPartner& partner);
  double PartnershipOtherAdjustments(const TIndPartner& partner);
  double PartnershipProfitBeforeAdjustments(const TIndPartner& partner);
  double PartnershipProfitLessBroughtForward(const TIndPartner& partner);
  double PartnershipClass4Profit(const TIndPartner& partner);

  // An excepted trade's adjustments still count in these.
  double BusinessBroughtForwardTotal();
  double BusinessLossesFromOtherBusinessesTotal();
  double BusinessOtherAdjustmentsTotal();
  double BusinessClass4ProfitsTotal();
  double PartnershipBroughtForwardTotal();
  double PartnershipLossesFromOtherBusinessesTotal();
  double PartnershipOtherAdjustmentsTotal();
  double PartnershipClass4ProfitsTotal();

  double Class4ProfitsBeforeAdjustments();
  // The adjustments across trades.
  double OtherAdjustmentsTotal();
  double Class4Profits();
  // The cap is C33 itself, not C33 less C32.
  double ProfitsAboveLowerLimitCapped();
  double ChargeableProfits();
  double Class4NicBeforeExemption();
  // A man born before C35 or a woman born before C36; never with neither
  // chosen, nor with a date of birth that is not a valid date.
  bool Class4AgeExempt();
  double Class4NicDue();
  // All the adjustments together, brought forward ones included.
  double Class4ProfitAdjustments();
  // The adjustments across trades that exceed the trades' profits.
  double ExcessAdjustments();

private:
  using TBusinessCell = double (TNICS::*)(const TBusiness&);
  using TPartnershipCell = double (TNICS::*)(const TIndPartner&);
  // A list sum, memoised.
  double SumOverBusinesses(TMemo<double>& memo, TBusinessCell cell);
  double SumOverPartnerships(TMemo<double>& memo, TPartnershipCell cell);

  struct TMemos {
    TMemo<double> BusinessBroughtForwardTotal, BusinessLossesFromOtherBusinessesTotal,
        BusinessOtherAdjustmentsTotal, BusinessClass4ProfitsTotal, PartnershipBroughtForwardTotal,
        PartnershipLossesFromOtherBusinessesTotal, PartnershipOtherAdjustmentsTotal,
        PartnershipClass4ProfitsTotal;
  } M;
};
