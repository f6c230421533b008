/*
 * Works out the relief by taking the taxable income above the bands twice. One pass uses the
 * income with the gains in full; the other puts one year's slice in place of the gains and
 * multiplies the excess by YearsFactor. The relief is the higher-rate tax saved between the two,
 * less basic-rate tax on the same difference.
 */
#include "TTopopt.h"

#include "engine/TFORLIFE.h"
#include "engine/TFiscora.h"
#include "engine/TLifeIns.h"
#include "engine/TMORLUMP.h"
#include "engine/TOtherRentals.h"
#include "engine/TPenCont.h"
#include "engine/TSORTINC.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"
#include "engine/Tlumpsum.h"
#include "model/Utils.h"

double TTopopt::IncomeForTopSlicing() {
  return Root.SORTINC().TotalIncome() -
         (Root.lumpsum().TotalFromBoxR() + Root.MORLUMP().FromBoxR() +
          Root.OtherRentals().ChargeablePremiums());
}

double TTopopt::DeductionsForTopSlicing() {
  return Root.TOTINC().TotalDeductionsAndAllowances() - Root.TOTINC().GiftsOfInvestmentsToCharity();
}

double TTopopt::TaxableIncomeForTopSlicing() {
  return MaxDouble(0, IncomeForTopSlicing() - DeductionsForTopSlicing());
}

double TTopopt::TotalLifeGains() {
  return Root.LifeIns().NoTaxAndVoidIsaGains() + Root.LifeIns().TaxPaidGains() +
         Root.FORLIFE().TotalGainsCoveredByNotionalTax() +
         Root.FORLIFE().TotalGainsWithoutNotionalTax();
}

double TTopopt::TotalGainsPerYear() {
  TLifeIns& uk = Root.LifeIns();
  return uk.NoTaxGainsPerYear() + uk.TaxPaidGainsPerYear() + uk.VoidIsaGainsPerYear() +
         Root.FORLIFE().TotalGainsPerYear();
}

double TTopopt::BandsForTopSlicing() {
  TTAXBANDS& bands = Root.TAXBANDS();
  return bands.CorrespondingDeficiencyRelief() + bands.BasicBandWidth() +
         bands.StartingBandWidth() + Root.PenCont().EmployeePensionReliefClaimed() +
         Root.PenCont().FreeStandingAvcGross();
}

// With income 50000, deductions 5000 and bands 28000, the taxable 45000 leaves 17000 above the
// bands.
double TTopopt::IncomeAboveBands() {
  return MaxDouble(0, TaxableIncomeForTopSlicing() - BandsForTopSlicing());
}

double TTopopt::HigherRateTaxOnIncome() {
  return IncomeAboveBands() * Root.Varia().C11;
}

double TTopopt::IncomeWithSlicedGains() {
  return IncomeForTopSlicing() + TotalGainsPerYear();
}

// The slices were added on top of income that still holds the full gains, so the gains come off
// here: 50000 + 4000 - 20000 = 34000.
double TTopopt::IncomeWithSlicedGainsLessGains() {
  return MaxDouble(0, IncomeWithSlicedGains() - TotalLifeGains());
}

double TTopopt::TopSlicedTaxableIncome() {
  return MaxDouble(0, IncomeWithSlicedGainsLessGains() - DeductionsForTopSlicing());
}

double TTopopt::SlicedIncomeAboveBands() {
  return MaxDouble(0, TopSlicedTaxableIncome() - BandsForTopSlicing());
}

// Gains of 20000 with yearly slices of 4000 give 5. The test comes first because the slices are
// the divisor.
double TTopopt::YearsFactor() {
  const double perYear = TotalGainsPerYear();
  if (perYear <= 0) return 0;
  return TotalLifeGains() / perYear;
}

// The 34000 less deductions of 5000 is 29000, which is 1000 above the bands; five years make it
// 5000.
double TTopopt::SlicedIncomeAboveBandsScaled() {
  return YearsFactor() * SlicedIncomeAboveBands();
}

double TTopopt::HigherRateTaxOnSlices() {
  return SlicedIncomeAboveBandsScaled() * Root.Varia().C11;
}

double TTopopt::HigherRateTaxRelieved() {
  return MaxDouble(0, HigherRateTaxOnIncome() - HigherRateTaxOnSlices());
}

double TTopopt::ScaledIncomeDifference() {
  return MaxDouble(0, IncomeAboveBands() - SlicedIncomeAboveBandsScaled());
}

double TTopopt::BasicRateOnDifference() {
  return ScaledIncomeDifference() * Root.Varia().C9;
}

// In that example the difference is 17000 - 5000 = 12000. With C11 at 0.4 and C9 at 0.22 the
// relief is 4800 - 2640 = 2160.
double TTopopt::TopSlicingRelief() {
  return MaxDouble(0, HigherRateTaxRelieved() - BasicRateOnDifference());
}

double TTopopt::TopSlicingReliefDue() {
  return TopSlicingRelief();
}
