/*
 * Builds the limit in stages. Income before deductions loses the disregarded UK income, and the
 * remainder is taxed through starting, basic and higher bands. Reliefs then come off, the tax on
 * the disregarded income is added, the result is raised to the gift-aid tax if that is larger, and
 * non-repayable credits are taken away last. The inputs come from other calculators through Root,
 * and with no memos here each call runs its part of the chain again.
 */
#include "TNONRES.h"

#include "engine/TBENEFITS.h"
#include "engine/TDIVIDENDS.h"
#include "engine/TEstates.h"
#include "engine/TFiscora.h"
#include "engine/TPENSIONS.h"
#include "engine/TRRALLOWS.h"
#include "engine/TSHARESCHEMES.h"
#include "engine/TSORTINC.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"
#include "engine/TTRUSTS.h"
#include "engine/TTaxPaid.h"
#include "engine/TTotTCR.h"
#include "model/Utils.h"

double TNONRES::UKSavingsIncome() {
  return Root.SORTINC().UKInterestTotal() + Root.SORTINC().UKDividendsTotal();
}

double TNONRES::StatePensions() {
  return Root.PENSIONS().StatePensions();
}

double TNONRES::DisregardedBenefits() {
  TBENEFITS& benefits = Root.BENEFITS();
  return benefits.WidowedMothersAllowance() + benefits.InvalidCareAllowance() +
         benefits.TaxableIncapacityBenefit() + benefits.StatutorySickAndMaternityPay();
}

double TNONRES::DisregardedIncome() {
  return UKSavingsIncome() + StatePensions() + DisregardedBenefits();
}

double TNONRES::TaxOnDisregardedIncome() {
  // The disregarded income leaves the bands, but the tax on it stays in the limit. A kind of
  // income added to DisregardedIncome therefore needs any tax on it added here.
  TTaxPaid& paid = Root.TaxPaid();
  return paid.NationalSavingsTaxDeducted() + paid.UKInterestTaxDeducted() +
         paid.IncapacityBenefitTaxDeducted() + Root.DIVIDENDS().NonQualifyingNotionalTax() +
         Root.DIVIDENDS().TaxCreditsTotal();
}

double TNONRES::IncomeWithDeductions() {
  return Root.SORTINC().TotalIncome() + Root.TOTINC().TotalDeductions();
}

double TNONRES::LimitIncome() {
  return MaxDouble(0, IncomeWithDeductions() - DisregardedIncome());
}

double TNONRES::LimitIncomeAtStartingRate() {
  return MinDouble(Root.Varia().F7, LimitIncome());
}

double TNONRES::LimitStartingRateTax() {
  return LimitIncomeAtStartingRate() * Root.Varia().C7;
}

double TNONRES::LimitIncomeAboveStartingBand() {
  // With a limit income of 40,000, an F7 of 2,000 and a basic band of 28,000, 2,000 falls in the
  // starting band, 28,000 in the basic band and 10,000 at the higher rate.
  return MaxDouble(0, LimitIncome() - Root.Varia().F7);
}

double TNONRES::LimitIncomeAtBasicRate() {
  return MinDouble(LimitIncomeAboveStartingBand(), Root.TAXBANDS().BasicBandWidth());
}

double TNONRES::LimitBasicRateTax() {
  return LimitIncomeAtBasicRate() * Root.Varia().C9;
}

double TNONRES::LimitIncomeAtHigherRate() {
  return MaxDouble(0, LimitIncomeAboveStartingBand() - Root.TAXBANDS().BasicBandWidth());
}

double TNONRES::LimitHigherRateTax() {
  return LimitIncomeAtHigherRate() * Root.Varia().C11;
}

double TNONRES::LimitTaxAtBands() {
  return LimitStartingRateTax() + LimitBasicRateTax() + LimitHigherRateTax();
}

double TNONRES::BasicBandExtension() {
  const double extended = Root.TAXBANDS().ExtendedBasicBand();
  const double plain = Root.TAXBANDS().BasicBandWidth();
  if (extended > plain) return extended - plain;
  return 0;
}

double TNONRES::HigherRateIncomeInExtension() {
  // Only income actually charged at the higher rate can be relieved: 10,000 there with an
  // extension of 3,000 gives 3,000, but 1,000 there gives 1,000.
  return MinDouble(LimitIncomeAtHigherRate(), BasicBandExtension());
}

double TNONRES::BandExtensionRelief() {
  // The bands charged this income at C11 where the extended band would charge C9, so the relief is
  // the difference.
  return HigherRateIncomeInExtension() * (Root.Varia().C11 - Root.Varia().C9);
}

double TNONRES::MaintenanceRelief() {
  return Root.RRALLOWS().MaintenanceRelief();
}

double TNONRES::MaintenanceReduction() {
  // Relief is given at C7, the rate of the starting band, whatever the taxpayer's highest band.
  return MaintenanceRelief() * Root.Varia().C7;
}

double TNONRES::ForeignAndShareSchemeReliefs() {
  return Root.TotTCR().TaxCreditReliefOnIncome() + Root.SHARESCHEMES().ReliefForTaxPaidOnGrant();
}

double TNONRES::NotionalTaxReductions() {
  return Root.TOTTAX().NotionalTaxCredits() + Root.TOTTAX().LifeGainsNotionalTax();
}

double TNONRES::LimitTaxAfterReductions() {
  return LimitTaxAtBands() - (BandExtensionRelief() + MaintenanceReduction() +
                              ForeignAndShareSchemeReliefs() + NotionalTaxReductions());
}

double TNONRES::LimitTaxWithDisregardedTax() {
  return TaxOnDisregardedIncome() + LimitTaxAfterReductions();
}

double TNONRES::LimitBeforeCredits() {
  // The comparison comes before the credits are deducted, so they reduce whichever amount is
  // larger.
  return MaxDouble(LimitTaxWithDisregardedTax(), Root.TOTTAX().GiftAidTaxNotCoveredByGainsTax());
}

double TNONRES::NonRepayableCreditIncome() {
  return Root.Estates().NonRepayableDividendRateTaxableAmount() +
         Root.DIVIDENDS().QualifyingDividendsWithCredits() +
         Root.TRUSTS().DividendRateTaxableAmount();
}

double TNONRES::NonRepayableCredits() {
  return NonRepayableCreditIncome() * Root.Varia().C7;
}

double TNONRES::NonResidentLimit() {
  const double beforeCredits = LimitBeforeCredits();
  const double credits = NonRepayableCredits();
  // Credits equal to or above the limit bring it to 0; the excess is not carried anywhere.
  if (credits < beforeCredits) return beforeCredits - credits;
  return 0;
}
