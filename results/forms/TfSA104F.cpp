/*
 * Fills the four full partnership pages for the partnership chosen through the base class. Page 1
 * reuses the shared trading boxes, pages 2 and 3 fetch untaxed, foreign, property and taxed income
 * from separate engine calculators, handing each the same partner, and page 4 holds free text.
 * Some boxes take the partner's entered fields directly. The class itself keeps nothing between
 * pages.
 */
#include "TfSA104F.h"

#include "engine/TFiscora.h"
#include "engine/TPARTFOREIGN.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TPARTPROP.h"
#include "engine/TPARTTAXED.h"
#include "engine/TPARTUNTAXED.h"
#include "model/IndPartnerships.h"
#include "results/facsimile/PageFiller.h"

TfSA104F::TfSA104F(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfSA104Base(doc, host, parent, true) {
  Start(4, "SA104F");
}

// Name and tax reference lead at boxes 0 and 1, so the trading figures run from 2 to 27, the last
// two being written only for the largest trade.
void TfSA104F::FillPage1() {
  TPageFiller fill(*LayoutPage);
  FillTrading(fill, 0, 2);
}

// Without a partnership the page gets no entries. Box numbers are written out here, unlike in
// FillTrading, so a call can be moved without shifting the others.
void TfSA104F::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TIndPartner* partner = Partner();
  if (!partner) return;
  const TIndPartner& p = *partner;
  TPARTUNTAXED& untaxed = CalcEngine->PARTUNTAXED();
  TPARTFOREIGN& foreign = CalcEngine->PARTFOREIGN();
  fill.Text(0, p.UntaxedBasisPeriodStart);
  fill.Text(1, p.UntaxedBasisPeriodEnd);
  fill.Money(2, untaxed.UKSavingsAllocatedIncome(p));
  fill.Money(3, untaxed.UKSavingsAdjustment(p));
  // Results that close a group of boxes go through MoneyOrZero, so that a nil result shows as
  // zero; the figures leading up to them use Money.
  fill.MoneyOrZero(4, untaxed.UKSavingsAdjustedIncome(p));
  fill.Money(5, foreign.ForeignSavingsAllocatedIncome(p));
  fill.Money(6, foreign.ForeignSavingsAdjustment(p));
  fill.Money(7, foreign.ForeignSavingsTaxDeducted(p));
  fill.Money(8, foreign.ForeignSavingsAdjustedIncome(p));
  fill.MoneyOrZero(9, untaxed.UntaxedIncomeLiableAt20(p));
  fill.Money(10, untaxed.OtherUKAllocatedLoss(p));
  fill.Money(11, untaxed.OtherUKAllocatedIncome(p));
  fill.Money(12, untaxed.OtherUKAdjustmentToLoss(p));
  fill.Money(13, untaxed.OtherUKAdjustmentToIncome(p));
  fill.Money(14, untaxed.OtherUKLossBroughtForward(p));
  fill.Money(15, untaxed.OtherUKLossCarriedForward(p));
  fill.MoneyOrZero(16, untaxed.OtherUKTaxableProfit(p));
  fill.Money(17, foreign.OtherForeignAllocatedLoss(p));
  fill.Money(18, foreign.OtherForeignProfit(p));
  fill.Money(19, foreign.OtherForeignAdjustmentToLoss(p));
  fill.Money(20, foreign.OtherForeignAdjustmentToProfit(p));
  fill.Money(21, foreign.OtherForeignLossBroughtForward(p));
  fill.Money(22, foreign.OtherForeignTaxDeducted(p));
  fill.Money(23, foreign.OtherForeignLossCarriedForward(p));
  fill.MoneyOrZero(24, foreign.OtherForeignTaxableProfit(p));
  fill.Money(25, foreign.OffshoreFundsAllocatedIncome(p));
  fill.Money(26, foreign.OffshoreFundsAdjustment(p));
  fill.Money(27, foreign.OffshoreFundsTaxDeducted(p));
  fill.MoneyOrZero(28, foreign.OffshoreFundsTaxableProfit(p));
}

void TfSA104F::FillPage3() {
  TPageFiller fill(*LayoutPage);
  const TIndPartner* partner = Partner();
  if (!partner) return;
  const TIndPartner& p = *partner;
  TPARTPROP& property = CalcEngine->PARTPROP();
  TPARTUNTAXED& untaxed = CalcEngine->PARTUNTAXED();
  TPARTTAXED& taxed = CalcEngine->PARTTAXED();
  fill.Money(0, property.AllocatedProfitOrLoss(p));
  fill.Money(1, property.AdjustmentToProfitOrLoss(p));
  fill.Money(2, property.LossBroughtForward(p));
  fill.Money(3, property.LossCarriedForward(p));
  fill.MoneyOrZero(4, property.TaxableProfitAfterLosses(p));
  fill.Money(5, p.LPAllowableLoss);
  fill.Money(6, p.LPLossSetAgainstOtherIncome);
  fill.Money(7, p.LPLossToCarryBack);
  fill.Money(8, untaxed.LossSetAgainstOtherProperty(p));
  fill.Money(9, p.OtherOverlapProfitBroughtForward);
  fill.Money(10, untaxed.OverlapReliefUsed(p));
  fill.Money(11, p.OtherOverlapProfitBroughtForward - p.OtherOverlapReliefUsed);
  fill.MoneyOrZero(12, untaxed.UntaxedNonSavingsIncome(p));
  fill.Money(13, taxed.ShareOfTaxedIncomeLiableAt10(p));
  fill.Money(14, taxed.ForeignTaxDeductedOnAbove(p));
  fill.MoneyOrZero(15, taxed.TaxedIncomeLiableAt10(p));
  fill.Money(16, taxed.ShareOfTaxedIncomeLiableAt20(p));
  fill.Money(17, taxed.ForeignTaxDeductedOnIncomeAbove(p));
  fill.MoneyOrZero(18, taxed.TaxedIncomeLiableAt20(p));
  fill.Money(19, taxed.ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020(p));
  fill.Money(20, taxed.ForeignTaxDeductedOnIncomeWithinPreviousBox(p));
  // Comes from PARTPROFIT, not from the taxed income calculator that supplies boxes 13 to 20.
  fill.MoneyOrZero(21, CalcEngine->PARTPROFIT().ShareOfIncomeNotAt10Or20(p));
  fill.Money(22, p.ShareOtherTaxDeducted);
  fill.Money(23, p.ShareOfSC60);
  fill.Money(24, p.OtherTaxDeducted);
  // Without the partnership's own figure the credits are worked out at
  // the dividend tax credit rate.
  const double credits = p.ShareTaxCredits > 0
                             ? p.ShareTaxCredits
                             : taxed.ShareOfTaxedIncomeLiableAt10(p) * CalcEngine->Varia().C7;
  // The same amount counts in two boxes: credits of 50 with 200 of tax deducted give 50 here and
  // 250 in the next box.
  fill.Money(25, credits);
  fill.Money(26, p.PartnerTaxDeducted() + credits);
  fill.Money(27, p.ShareNotionalIncomeTax);
}

// No test for a partnership is needed, as AdditionalInformation gives an empty text without one.
void TfSA104F::FillPage4() {
  TPageFiller fill(*LayoutPage);
  fill.Text(0, AdditionalInformation());
}
