// The partner's share of land and property income.
#pragma once

#include "engine/TTaxBase.h"

class TIndPartner;

class TPARTPROP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double AllocatedProfit(const TIndPartner& partner);
  double AllocatedLoss(const TIndPartner& partner);
  double AdjustmentToProfitOrLoss(const TIndPartner& partner);
  double LossBroughtForward(const TIndPartner& partner);
  double LossCarriedForwardEntered(const TIndPartner& partner);
  // A profit entered wins over a loss entered; the loss comes out negative.
  double AllocatedProfitOrLoss(const TIndPartner& partner);
  double AdjustedProfitOrLoss(const TIndPartner& partner);
  double LossAvailable(const TIndPartner& partner);
  double LossUsed(const TIndPartner& partner);
  double TaxableProfitAfterLosses(const TIndPartner& partner);
  double LossCarriedForward(const TIndPartner& partner);

private:
  struct TMemos {
  } M;
};
