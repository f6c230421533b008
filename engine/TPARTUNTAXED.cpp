/*
 * Turns the amounts entered for one partnership into the partner's untaxed income and losses.
 * Savings income takes its adjustment and joins foreign savings in UntaxedIncomeLiableAt20. Other
 * UK income is reduced by losses brought forward, then joins foreign and property income; overlap
 * relief comes off next and the property loss last. The sign of that result decides between
 * UntaxedNonSavingsIncome and UntaxedNonSavingsLoss. Two totals add up the partnerships in the
 * document.
 */
#include "TPARTUNTAXED.h"

#include "engine/Losses.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTFOREIGN.h"
#include "engine/TPARTPROP.h"
#include "model/TTaxDocument.h"

double TPARTUNTAXED::UKSavingsAllocatedIncome(const TIndPartner& partner) {
  return partner.UKSavingsAllocatedIncome;
}

double TPARTUNTAXED::UKSavingsAdjustment(const TIndPartner& partner) {
  return partner.UKSavingsAdjustment;
}

double TPARTUNTAXED::OtherUKAllocatedIncome(const TIndPartner& partner) {
  return partner.OtherUKAllocatedIncome;
}

double TPARTUNTAXED::OtherUKAdjustmentToIncome(const TIndPartner& partner) {
  return partner.OtherUKAdjustmentToIncome;
}

double TPARTUNTAXED::OtherUKAllocatedLoss(const TIndPartner& partner) {
  return partner.OtherUKAllocatedLoss;
}

double TPARTUNTAXED::OtherUKAdjustmentToLoss(const TIndPartner& partner) {
  return partner.OtherUKAdjustmentToLoss;
}

double TPARTUNTAXED::OtherUKLossBroughtForward(const TIndPartner& partner) {
  return partner.OtherUKLossBroughtForward;
}

double TPARTUNTAXED::OtherUKLossCarriedForwardEntered(const TIndPartner& partner) {
  return partner.OtherUKLossCarriedForward;
}

double TPARTUNTAXED::OverlapReliefUsed(const TIndPartner& partner) {
  return partner.OtherOverlapReliefUsed;
}

double TPARTUNTAXED::LossSetAgainstOtherProperty(const TIndPartner& partner) {
  return partner.LPLossSetAgainstOtherProperty;
}

double TPARTUNTAXED::UKSavingsAdjustedIncome(const TIndPartner& partner) {
  return UKSavingsAllocatedIncome(partner) + UKSavingsAdjustment(partner);
}

double TPARTUNTAXED::OtherUKAdjustedIncome(const TIndPartner& partner) {
  return OtherUKAllocatedIncome(partner) + OtherUKAdjustmentToIncome(partner);
}

double TPARTUNTAXED::OtherUKAdjustedLoss(const TIndPartner& partner) {
  return OtherUKAllocatedLoss(partner) + OtherUKAdjustmentToLoss(partner);
}

// An entered carry-forward is held back from use this year. The result is negative when that entry
// exceeds the loss brought forward.
double TPARTUNTAXED::OtherUKLossAvailable(const TIndPartner& partner) {
  return OtherUKLossBroughtForward(partner) - OtherUKLossCarriedForwardEntered(partner);
}

// With income of 3,000, a loss of 5,000 brought forward and 1,000 entered to carry forward, 4,000
// is available and 3,000 is used.
double TPARTUNTAXED::OtherUKLossUsed(const TIndPartner& partner) {
  return MinDouble(OtherUKAdjustedIncome(partner), OtherUKLossAvailable(partner));
}

double TPARTUNTAXED::OtherUKTaxableProfit(const TIndPartner& partner) {
  return Losses::ProfitAfterLosses(OtherUKAdjustedIncome(partner), OtherUKLossUsed(partner));
}

// The entered carry-forward reaches this result twice: directly, and through OtherUKLossUsed,
// which depends on the loss available.
double TPARTUNTAXED::OtherUKLossCarriedForward(const TIndPartner& partner) {
  return Losses::CarriedForward(OtherUKLossCarriedForwardEntered(partner),
                                OtherUKLossBroughtForward(partner), OtherUKAdjustedLoss(partner),
                                OtherUKLossUsed(partner));
}

double TPARTUNTAXED::UntaxedIncomeLiableAt20(const TIndPartner& partner) {
  return UKSavingsAdjustedIncome(partner) +
         Root.PARTFOREIGN().ForeignSavingsAdjustedIncome(partner);
}

// Savings income stays out of this sum because UntaxedIncomeLiableAt20 carries it.
double TPARTUNTAXED::TotalUntaxedOtherIncome(const TIndPartner& partner) {
  return OtherUKTaxableProfit(partner) + Root.PARTFOREIGN().TaxableForeignIncome(partner) +
         Root.PARTPROP().TaxableProfitAfterLosses(partner);
}

// The floor at 0 must come before the property loss: overlap relief beyond the income is dropped
// here and can't turn into a loss.
double TPARTUNTAXED::UntaxedAfterOverlap(const TIndPartner& partner) {
  return MaxDouble(0, TotalUntaxedOtherIncome(partner) - OverlapReliefUsed(partner));
}

// May go below zero, and the two methods that follow rely on the sign. Income of 2,000 with
// overlap relief of 2,500 and a property loss of 300 gives 0, then -300.
double TPARTUNTAXED::UntaxedAfterPropertyLoss(const TIndPartner& partner) {
  return UntaxedAfterOverlap(partner) - LossSetAgainstOtherProperty(partner);
}

double TPARTUNTAXED::UntaxedNonSavingsIncome(const TIndPartner& partner) {
  return MaxDouble(0, UntaxedAfterPropertyLoss(partner));
}

double TPARTUNTAXED::UntaxedNonSavingsLoss(const TIndPartner& partner) {
  return Losses::AllowableLoss(UntaxedAfterPropertyLoss(partner));
}

double TPARTUNTAXED::TotalUntaxedIncomeLiableAt20() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return UntaxedIncomeLiableAt20(partner); });
}

// Adds up losses worked out partnership by partnership, not the loss on their combined income.
double TPARTUNTAXED::TotalUntaxedNonSavingsLoss() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return UntaxedNonSavingsLoss(partner); });
}
