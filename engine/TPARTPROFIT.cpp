/*
 * Takes a partner's share of one partnership's trading profit or loss through to taxable income,
 * and sums selected results over the partnerships in the document. The chain runs from the share
 * through the basis, overlap and foreign tax steps, then farmers' averaging and change of basis,
 * then losses brought forward, and last the amounts not in the accounts. The Losses functions
 * settle the net profit and the allowable loss, and the untaxed and other taxed income of the same
 * partner record come from two sibling calculators through Root.
 */
#include "TPARTPROFIT.h"

#include "engine/Losses.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTTAXED.h"
#include "engine/TPARTUNTAXED.h"
#include "model/TTaxDocument.h"

double TPARTPROFIT::ShareOfProfits(const TIndPartner& partner) {
  return partner.ShareOfProfits;
}

double TPARTPROFIT::AllowableLossNegated(const TIndPartner& partner) {
  return -partner.AllowableLoss;
}

double TPARTPROFIT::BasisPeriodAdjustment(const TIndPartner& partner) {
  return partner.AdjustmentDiffers;
}

double TPARTPROFIT::FarmersAveragingAdjustment(const TIndPartner& partner) {
  return partner.FarmersAveraging;
}

double TPARTPROFIT::ForeignTaxDeduction(const TIndPartner& partner) {
  return partner.ForeignTaxDeduction;
}

double TPARTPROFIT::OverlapBroughtForward(const TIndPartner& partner) {
  return partner.OverlapReliefBroughtForward;
}

double TPARTPROFIT::OverlapUsed(const TIndPartner& partner) {
  return partner.OverlapReliefUsed;
}

double TPARTPROFIT::AmountsNotInAccounts(const TIndPartner& partner) {
  return partner.AmountsNeeded;
}

double TPARTPROFIT::ChangeOfBasisInstalment(const TIndPartner& partner) {
  return partner.CashAccountingAdjustment;
}

double TPARTPROFIT::ShareOfProfitOrLoss(const TIndPartner& partner) {
  const double share = ShareOfProfits(partner);
  // Any share other than 0 is used, a negative one too, and then the loss entry is ignored. A
  // share of 0 with a loss of 400 gives -400.
  if (share != 0) return share;
  return AllowableLossNegated(partner);
}

double TPARTPROFIT::ProfitAfterBasisAdjustment(const TIndPartner& partner) {
  return ShareOfProfitOrLoss(partner) + BasisPeriodAdjustment(partner);
}

double TPARTPROFIT::ProfitAfterOverlap(const TIndPartner& partner) {
  // A share of 10,000 with a basis adjustment of -1,000, overlap of 2,000 and foreign tax of 100
  // comes to 6,900 here. This is the figure before averaging, which AllowableLoss works from.
  return ProfitAfterBasisAdjustment(partner) - OverlapUsed(partner) - ForeignTaxDeduction(partner);
}

double TPARTPROFIT::FarmersAndChangeOfBasis(const TIndPartner& partner) {
  return FarmersAveragingAdjustment(partner) + ChangeOfBasisInstalment(partner);
}

double TPARTPROFIT::ProfitAfterAllAdjustments(const TIndPartner& partner) {
  return ProfitAfterOverlap(partner) + FarmersAndChangeOfBasis(partner);
}

double TPARTPROFIT::NetProfit(const TIndPartner& partner) {
  return Losses::NetProfit(ProfitAfterOverlap(partner), FarmersAndChangeOfBasis(partner),
                           ProfitAfterAllAdjustments(partner));
}

double TPARTPROFIT::AllowableLoss(const TIndPartner& partner) {
  return Losses::AllowableLoss(ProfitAfterOverlap(partner));
}

// Capped by the net profit: 800 brought forward against a net profit of 500 uses 500.
double TPARTPROFIT::LossesBroughtForwardUsed(const TIndPartner& partner) {
  return MinDouble(partner.LossesBroughtForward, NetProfit(partner));
}

double TPARTPROFIT::TaxableProfitAfterLosses(const TIndPartner& partner) {
  return Losses::ProfitAfterLosses(NetProfit(partner), LossesBroughtForwardUsed(partner));
}

double TPARTPROFIT::TotalTaxableProfits(const TIndPartner& partner) {
  // Added after the losses, so losses brought forward cannot reduce these amounts.
  return TaxableProfitAfterLosses(partner) + AmountsNotInAccounts(partner);
}

double TPARTPROFIT::ShareOfIncomeNotAt10Or20(const TIndPartner& partner) {
  return TotalTaxableProfits(partner) + Root.PARTUNTAXED().UntaxedNonSavingsIncome(partner) +
         Root.PARTTAXED().OtherTaxedIncome(partner);
}

double TPARTPROFIT::TotalAllowableLoss() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return AllowableLoss(partner); });
}

double TPARTPROFIT::TotalShareOfIncomeNotAt10Or20() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return ShareOfIncomeNotAt10Or20(partner); });
}

double TPARTPROFIT::TotalShareNotionalIncomeTax() {
  return SumOver(Document().Income.Partnerships, &TIndPartner::ShareNotionalIncomeTax);
}
