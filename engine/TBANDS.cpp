/*
 * Taxes the income that is left once one foreign item is taken out, and compares the result with
 * the UK tax held in the work record. Stack lays five slices into the bands, TaxAtBands prices
 * them, and TaxAfterItem takes off the reductions. The drop in tax is the UK tax on the item,
 * which caps the relief for its foreign tax.
 */
#include "TBANDS.h"

#include "engine/ReliefWork.h"
#include "engine/TFiscora.h"
#include "engine/TMCA.h"
#include "engine/TRRALLOWS.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTAXINC.h"
#include "model/ForeignItemList.h"
#include "model/TTaxDocument.h"

// The order decides the rates, as each slice starts in the room the one before it left. With bands
// of 1,000 and 20,000, non-savings income of 5,000 fills the first and 4,000 of the second;
// savings of 18,000 then get 16,000 in the basic band and 2,000 above it.
TBANDS::TBandStack TBANDS::Stack(const TReliefWork& work, const TForeignItem& item) {
  TBandStack s;
  s.NonSavings = LayIntoBands(NonSavingsSlice(work, item), StartingBand(), BasicBand());
  const auto onTopOf = [](double slice, const TBandPart& before) {
    return LayIntoBands(slice, before.StartingBandLeft, before.BasicBandLeft);
  };
  s.Savings = onTopOf(SavingsSlice(work, item), s.NonSavings);
  s.Dividends = onTopOf(DividendsSlice(work, item), s.Savings);
  s.LumpSums = onTopOf(LumpSumsSlice(work), s.Dividends);
  s.NotionalTaxGains = onTopOf(NotionalTaxGainsSlice(work), s.LumpSums);
  return s;
}

double TBANDS::StartingBand() {
  return Root.Varia().F7;
}

double TBANDS::BasicBand() {
  return Root.TAXBANDS().ExtendedBasicBand();
}

// Notional-tax income is laid with the non-savings income, so it bears those rates and not the
// dividend rates.
double TBANDS::NonSavingsSlice(const TReliefWork& work, const TForeignItem& item) {
  return Root.TAXINC().NonSavingsAfterItem(work, item) +
         Root.TAXINC().NotionalTaxIncomeAfterItem(work);
}

double TBANDS::SavingsSlice(const TReliefWork& work, const TForeignItem& item) {
  return Root.TAXINC().SavingsAfterItem(work, item);
}

double TBANDS::DividendsSlice(const TReliefWork& work, const TForeignItem& item) {
  return Root.TAXINC().DividendsAfterItem(work, item);
}

double TBANDS::LumpSumsSlice(const TReliefWork& work) {
  return Root.TAXINC().LumpSumsAndGainsAfterItem(work);
}

double TBANDS::NotionalTaxGainsSlice(const TReliefWork& work) {
  return Root.TAXINC().NotionalTaxGainsAfterItem(work);
}

// Dividends and notional-tax gains pay one rate across both bands.
double TBANDS::TaxAtBands(const TReliefWork& work, const TForeignItem& item) {
  const TVaria& v = Root.Varia();
  const TBandStack s = Stack(work, item);
  // The rate for the basic band depends on the slice: C9 for non-savings income and lump sums, C8
  // for savings.
  return s.NonSavings.AtStartingRate * v.C7 + s.NonSavings.AtBasicRate * v.C9 +
         s.NonSavings.AboveBands * v.C11 + s.Savings.AtStartingRate * v.C7 +
         s.Savings.AtBasicRate * v.C8 + s.Savings.AboveBands * v.C11 + s.Dividends.InBands * v.C7 +
         s.Dividends.AboveBands * v.C10 + s.LumpSums.AtStartingRate * v.C7 +
         s.LumpSums.AtBasicRate * v.C9 + s.LumpSums.AboveBands * v.C11 +
         s.NotionalTaxGains.InBands * v.C9 + s.NotionalTaxGains.AboveBands * v.C11;
}

double TBANDS::MarriedCouplesReliefIncrease(const TReliefWork& work) {
  if (!Root.RRALLOWS().CanClaimMarriedCouplesAllowance()) return 0;
  if (Document().PersonalDetails.Male != 1) return 0;
  return Root.MCA().ReliefIncrease(work);
}

// Reductions greater than the tax give 0, not a negative tax that would inflate the UK tax on the
// item.
double TBANDS::TaxAfterItem(const TReliefWork& work, const TForeignItem& item) {
  return MaxDouble(0, TaxAtBands(work, item) -
                          (work.WorkReductions + MarriedCouplesReliefIncrease(work)));
}

// WorkUKTax must be set before the call: 5,000 there and 4,200 without the item gives 800.
double TBANDS::UKTaxOnItem(const TReliefWork& work, const TForeignItem& item) {
  return MaxDouble(0, work.WorkUKTax - TaxAfterItem(work, item));
}

double TBANDS::ItemForeignTax(const TForeignItem& item) {
  return item.ClaimRelief ? item.ForeignTax : 0;
}

// Foreign tax of 1,000 against UK tax of 800 gives 800; with no relief claimed the foreign tax
// counts as 0, and so does the relief.
double TBANDS::ItemRelief(const TReliefWork& work, const TForeignItem& item) {
  return MinDouble(ItemForeignTax(item), UKTaxOnItem(work, item));
}
