// The partner's share of untaxed UK income, and all the untaxed income of a
// partnership after overlap relief and property losses.
#pragma once

#include "engine/TTaxBase.h"

class TIndPartner;

class TPARTUNTAXED : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double UKSavingsAllocatedIncome(const TIndPartner& partner);
  double UKSavingsAdjustment(const TIndPartner& partner);
  double OtherUKAllocatedIncome(const TIndPartner& partner);
  double OtherUKAdjustmentToIncome(const TIndPartner& partner);
  double OtherUKAllocatedLoss(const TIndPartner& partner);
  double OtherUKAdjustmentToLoss(const TIndPartner& partner);
  double OtherUKLossBroughtForward(const TIndPartner& partner);
  double OtherUKLossCarriedForwardEntered(const TIndPartner& partner);
  double OverlapReliefUsed(const TIndPartner& partner);
  double LossSetAgainstOtherProperty(const TIndPartner& partner);
  double UKSavingsAdjustedIncome(const TIndPartner& partner);
  double OtherUKAdjustedIncome(const TIndPartner& partner);
  double OtherUKAdjustedLoss(const TIndPartner& partner);
  double OtherUKLossAvailable(const TIndPartner& partner);
  // Whatever the sign of the income: a negative income gives a negative loss
  // used, which raises the loss carried forward.
  double OtherUKLossUsed(const TIndPartner& partner);
  double OtherUKTaxableProfit(const TIndPartner& partner);
  double OtherUKLossCarriedForward(const TIndPartner& partner);
  // Savings-type income, taxed at 20%.
  double UntaxedIncomeLiableAt20(const TIndPartner& partner);
  double TotalUntaxedOtherIncome(const TIndPartner& partner);
  double UntaxedAfterOverlap(const TIndPartner& partner);
  double UntaxedAfterPropertyLoss(const TIndPartner& partner);
  double UntaxedNonSavingsIncome(const TIndPartner& partner);
  // A positive figure.
  double UntaxedNonSavingsLoss(const TIndPartner& partner);

  double TotalUntaxedIncomeLiableAt20();
  double TotalUntaxedNonSavingsLoss();

private:
  struct TMemos {
  } M;
};
