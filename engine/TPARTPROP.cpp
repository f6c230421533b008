/*
 * Works out a partner's taxable share of land and property income and the loss carried forward,
 * from one partner record at a time. Allocated profit or loss plus the adjustment gives the year's
 * result, and the loss used is worked out against it and then taken off. The arithmetic of losses
 * lies in the shared Losses functions; this class chooses what goes into them.
 */
#include "TPARTPROP.h"

#include "engine/Losses.h"
#include "model/IndPartnerships.h"

double TPARTPROP::AllocatedProfit(const TIndPartner& partner) {
  return partner.LPAllocatedProfit;
}

double TPARTPROP::AllocatedLoss(const TIndPartner& partner) {
  return partner.LPAllocatedLoss;
}

double TPARTPROP::AdjustmentToProfitOrLoss(const TIndPartner& partner) {
  return partner.LPAdjustment;
}

double TPARTPROP::LossBroughtForward(const TIndPartner& partner) {
  return partner.LPLossBroughtForward;
}

double TPARTPROP::LossCarriedForwardEntered(const TIndPartner& partner) {
  return partner.LPLossToCarryForward;
}

double TPARTPROP::AllocatedProfitOrLoss(const TIndPartner& partner) {
  if (AllocatedProfit(partner) > 0) return AllocatedProfit(partner);
  if (AllocatedLoss(partner) > 0) return -AllocatedLoss(partner);
  return 0;
}

double TPARTPROP::AdjustedProfitOrLoss(const TIndPartner& partner) {
  return AllocatedProfitOrLoss(partner) + AdjustmentToProfitOrLoss(partner);
}

// What the partner keeps back is not offered: 1,000 brought forward with 300 entered to carry
// forward leaves 700.
double TPARTPROP::LossAvailable(const TIndPartner& partner) {
  return LossBroughtForward(partner) - LossCarriedForwardEntered(partner);
}

double TPARTPROP::LossUsed(const TIndPartner& partner) {
  return Losses::UsedAgainstProfit(LossAvailable(partner), AdjustedProfitOrLoss(partner));
}

double TPARTPROP::TaxableProfitAfterLosses(const TIndPartner& partner) {
  return Losses::ProfitAfterLosses(AdjustedProfitOrLoss(partner), LossUsed(partner));
}

// The year's loss is the allocated loss, without the adjustment.
double TPARTPROP::LossCarriedForward(const TIndPartner& partner) {
  // LossUsed depends on the carry-forward entry too, so changing that entry can alter two of these
  // arguments.
  return Losses::CarriedForward(LossCarriedForwardEntered(partner), LossBroughtForward(partner),
                                AllocatedLoss(partner), LossUsed(partner));
}
