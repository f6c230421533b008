/*
 * Splits taxable income between the bands and prices each part. Each private band method calls the
 * one before it and starts from the band widths that one left, so asking for the last slice works
 * through the whole stack. The public methods pick a part out of that result and multiply it by a
 * rate from Varia, and IncomeTaxAtBands adds the products. Only the extended basic band is held in
 * M, until Reset; the layouts are rebuilt on each call.
 */
#include "TTAXBANDS.h"

#include "engine/TFiscora.h"
#include "engine/TOthouts.h"
#include "engine/TPenCont.h"
#include "engine/TSETOFFDEDS.h"
#include "model/TTaxDocument.h"

// First in the stack, so it starts from the full widths. The part above the bands is kept as
// computed and goes into NonSavingsHigherRateTax without a floor.
TBandPart TTAXBANDS::NonSavings() {
  return LayIntoBands(NonSavingsSlice(), StartingBandWidth(), ExtendedBasicBand(),
                      TAbove::AsComputed);
}

// With a starting band of 1,500 and an extended basic band of 28,000, non-savings of 20,000 uses
// 1,500 and 18,500, leaving 9,500. Savings of 12,000 then puts 9,500 at the lower rate and 2,500
// at the higher rate.
TBandPart TTAXBANDS::Savings() {
  const TBandPart before = NonSavings();
  return LayIntoBands(SavingsSlice(), before.StartingBandLeft, before.BasicBandLeft);
}

TBandPart TTAXBANDS::Dividends() {
  const TBandPart before = Savings();
  return LayIntoBands(DividendsSlice(), before.StartingBandLeft, before.BasicBandLeft);
}

TBandPart TTAXBANDS::LumpSumsAndGains() {
  const TBandPart before = Dividends();
  return LayIntoBands(LumpSumsAndGainsSlice(), before.StartingBandLeft, before.BasicBandLeft);
}

TBandPart TTAXBANDS::NotionalTaxGains() {
  const TBandPart before = LumpSumsAndGains();
  return LayIntoBands(NotionalTaxGainsSlice(), before.StartingBandLeft, before.BasicBandLeft);
}

double TTAXBANDS::CorrespondingDeficiencyRelief() {
  return Document().Income.Savings.LifeInsurance.DeficiencyRelief;
}

// These two kinds of contribution get their relief by widening the band. TTOTINC leaves them out
// of TotalDeductions and counts them only in the age allowance income.
double TTAXBANDS::PensionContributionsExtension() {
  return Root.PenCont().EmployeePensionReliefClaimed() + Root.PenCont().FreeStandingAvcGross();
}

double TTAXBANDS::GiftAidExtension() {
  return Root.Othouts().GiftAidAndCovenantsGross();
}

// F10 is measured from nil and so includes the starting band, which has to come off. If F10 were
// 29,000 and F7 1,500, the width would be 27,500.
double TTAXBANDS::BasicBandWidth() {
  return Root.Varia().F10 - Root.Varia().F7;
}

double TTAXBANDS::StartingBandWidth() {
  return Root.Varia().F7;
}

// Widening the band moves income from the higher rate down to the rate charged within the band. A
// width of 27,500 with contributions of 2,000 and gift aid of 500 becomes 30,000, so up to 2,500
// more escapes the higher rate.
double TTAXBANDS::ExtendedBasicBand() {
  return M.ExtendedBasicBand.Get([&] {
    return BasicBandWidth() + CorrespondingDeficiencyRelief() + PensionContributionsExtension() +
           GiftAidExtension();
  });
}

// Notional-tax income is taxed along with non-savings income, at the front of the stack, whereas
// notional-tax gains have a slice of their own at the end.
double TTAXBANDS::NonSavingsSlice() {
  return Root.SETOFFDEDS().NonSavingsTaxable() + Root.SETOFFDEDS().NotionalTaxIncomeTaxable();
}

double TTAXBANDS::NonSavingsStartingRate() {
  return Root.Varia().C7;
}

double TTAXBANDS::NonSavingsStartingRateTax() {
  return NonSavingsAtStartingRate() * NonSavingsStartingRate();
}

double TTAXBANDS::NonSavingsBasicRate() {
  return Root.Varia().C9;
}

double TTAXBANDS::NonSavingsBasicRateTax() {
  return NonSavingsAtBasicRate() * NonSavingsBasicRate();
}

double TTAXBANDS::NonSavingsHigherRate() {
  return Root.Varia().C11;
}

double TTAXBANDS::NonSavingsHigherRateTax() {
  return NonSavingsAtHigherRate() * NonSavingsHigherRate();
}

double TTAXBANDS::SavingsSlice() {
  return Root.SETOFFDEDS().SavingsTaxable();
}

double TTAXBANDS::SavingsStartingRate() {
  return Root.Varia().C7;
}

double TTAXBANDS::SavingsStartingRateTax() {
  return SavingsAtStartingRate() * SavingsStartingRate();
}

// Savings in the basic band pay C8, where non-savings income in the same band pays C9.
double TTAXBANDS::SavingsLowerRate() {
  return Root.Varia().C8;
}

double TTAXBANDS::SavingsLowerRateTax() {
  return SavingsAtLowerRate() * SavingsLowerRate();
}

double TTAXBANDS::SavingsHigherRate() {
  return Root.Varia().C11;
}

double TTAXBANDS::SavingsHigherRateTax() {
  return SavingsAtHigherRate() * SavingsHigherRate();
}

double TTAXBANDS::DividendsSlice() {
  return Root.SETOFFDEDS().DividendsTaxable();
}

// The same C7 also serves as the starting rate for other slices, so changing it alters both.
double TTAXBANDS::DividendsOrdinaryRate() {
  return Root.Varia().C7;
}

double TTAXBANDS::DividendsOrdinaryRateTax() {
  return DividendsAtOrdinaryRate() * DividendsOrdinaryRate();
}

double TTAXBANDS::DividendsUpperRate() {
  return Root.Varia().C10;
}

double TTAXBANDS::DividendsUpperRateTax() {
  return DividendsAtUpperRate() * DividendsUpperRate();
}

double TTAXBANDS::LumpSumsAndGainsSlice() {
  return Root.SETOFFDEDS().LumpSumsAndGainsTaxable();
}

double TTAXBANDS::LumpSumsAndGainsStartingRate() {
  return Root.Varia().C7;
}

double TTAXBANDS::LumpSumsAndGainsStartingRateTax() {
  return LumpSumsAndGainsAtStartingRate() * LumpSumsAndGainsStartingRate();
}

double TTAXBANDS::LumpSumsAndGainsBasicRate() {
  return Root.Varia().C9;
}

double TTAXBANDS::LumpSumsAndGainsBasicRateTax() {
  return LumpSumsAndGainsAtBasicRate() * LumpSumsAndGainsBasicRate();
}

double TTAXBANDS::LumpSumsAndGainsHigherRate() {
  return Root.Varia().C11;
}

double TTAXBANDS::LumpSumsAndGainsHigherRateTax() {
  return LumpSumsAndGainsAtHigherRate() * LumpSumsAndGainsHigherRate();
}

double TTAXBANDS::NotionalTaxGainsSlice() {
  return Root.SETOFFDEDS().NotionalTaxGainsTaxable();
}

double TTAXBANDS::NotionalTaxGainsBasicRate() {
  return Root.Varia().C9;
}

double TTAXBANDS::NotionalTaxGainsBasicRateTax() {
  return NotionalTaxGainsAtBasicRate() * NotionalTaxGainsBasicRate();
}

double TTAXBANDS::NotionalTaxGainsHigherRate() {
  return Root.Varia().C11;
}

double TTAXBANDS::NotionalTaxGainsHigherRateTax() {
  return NotionalTaxGainsAtHigherRate() * NotionalTaxGainsHigherRate();
}

// TTOTTAX takes its tax at the bands from this sum, so a part with a new rate must be added here
// to be charged at all.
double TTAXBANDS::IncomeTaxAtBands() {
  return NonSavingsStartingRateTax() + NonSavingsBasicRateTax() + NonSavingsHigherRateTax() +
         SavingsStartingRateTax() + SavingsLowerRateTax() + SavingsHigherRateTax() +
         DividendsOrdinaryRateTax() + DividendsUpperRateTax() + LumpSumsAndGainsStartingRateTax() +
         LumpSumsAndGainsBasicRateTax() + LumpSumsAndGainsHigherRateTax() +
         NotionalTaxGainsBasicRateTax() + NotionalTaxGainsHigherRateTax();
}
