/*
 * Works out each business's taxable profit in a fixed chain: profit from the turnover calculator,
 * basis adjustment, overlap relief, further adjustments, losses brought forward, and last any
 * other business income. Every step calls the one before it with the same business, so nothing is
 * stored and the caller needs no order of calls. The two totals at the end run the chain for each
 * business in the document.
 */
#include "TSELF.h"

#include "engine/Losses.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TTURNOVER.h"
#include "model/TTaxDocument.h"

double TSELF::AnyOtherBusinessIncome(const TBusiness& business) {
  return business.TaxableProfit.AnyOtherIncome;
}

double TSELF::BasisPeriodAdjustment(const TBusiness& business) {
  return business.Allowance.BasisPeriodAdjustment;
}

double TSELF::FarmersAveragingAdjustment(const TBusiness& business) {
  return business.Allowance.FarmersAveragingAdjustment;
}

double TSELF::OverlapBroughtForward(const TBusiness& business) {
  return business.Allowance.OverlapProfitBroughtForward;
}

double TSELF::OverlapUsed(const TBusiness& business) {
  return business.Allowance.OverlapReliefUsed;
}

double TSELF::ChangeOfBasisAdjustment(const TBusiness& business) {
  // The document holds this amount under another name, CashAccountingAdjustment.
  return business.Allowance.CashAccountingAdjustment;
}

double TSELF::ProfitFromOtherBoxes(const TBusiness& business) {
  return Root.TURNOVER().NetProfitForTaxPurposes(business);
}

double TSELF::ProfitAfterBasisAdjustment(const TBusiness& business) {
  return ProfitFromOtherBoxes(business) + BasisPeriodAdjustment(business);
}

double TSELF::ProfitAfterOverlap(const TBusiness& business) {
  return ProfitAfterBasisAdjustment(business) - OverlapUsed(business);
}

double TSELF::ProfitAfterAllAdjustments(const TBusiness& business) {
  // A profit of 10,000 with a basis adjustment of 500 and overlap relief of 800 gives 9,700;
  // averaging of -1,000 and a change of basis of 200 then give 8,900.
  return ProfitAfterOverlap(business) + FarmersAveragingAdjustment(business) +
         ChangeOfBasisAdjustment(business);
}

double TSELF::NetProfit(const TBusiness& business) {
  // The profit before the last two adjustments, their sum and the profit after them are passed
  // apart; the third must stay the sum of the first two.
  return Losses::NetProfit(ProfitAfterOverlap(business),
                           FarmersAveragingAdjustment(business) + ChangeOfBasisAdjustment(business),
                           ProfitAfterAllAdjustments(business));
}

double TSELF::AllowableLoss(const TBusiness& business) {
  // Taken before averaging and change of basis, so those two adjustments do not alter the loss.
  return Losses::AllowableLoss(ProfitAfterOverlap(business));
}

double TSELF::LossesBroughtForwardUsed(const TBusiness& business) {
  // With 5,000 brought forward and a net profit of 3,000, only 3,000 is used.
  return MinDouble(business.Losses.LossesBroughtForward, NetProfit(business));
}

double TSELF::TaxableProfitAfterLosses(const TBusiness& business) {
  return Losses::ProfitAfterLosses(NetProfit(business), LossesBroughtForwardUsed(business));
}

double TSELF::TotalTaxableProfits(const TBusiness& business) {
  // The other income joins after the losses, so losses brought forward do not reduce it.
  return TaxableProfitAfterLosses(business) + AnyOtherBusinessIncome(business);
}

double TSELF::OverlapCarriedForward(const TBusiness& business) {
  return OverlapBroughtForward(business) - OverlapUsed(business);
}

double TSELF::TotalAllowableLoss() {
  // Each business's loss is worked out before adding, so one business's profit does not hide
  // another's loss.
  return SumOver(Document().Income.SelfEmployment.Businesses,
                 [&](const TBusiness& business) { return AllowableLoss(business); });
}

double TSELF::TotalTaxableProfitsAllBusinesses() {
  return SumOver(Document().Income.SelfEmployment.Businesses,
                 [&](const TBusiness& business) { return TotalTaxableProfits(business); });
}
