/*
 * Works out how much of the annuities paid is covered by income, and how much of that part falls
 * on dividends. One path sets the income left after the other deductions against the gross
 * annuities; the other sets the deductions left for dividends, cut by a Gift Aid shortfall,
 * against the qualifying dividends. The two meet in AnnuitiesFromDividends, and the last three
 * methods turn the amounts into tax.
 */
#include "TANNUITIES.h"

#include "engine/TDIVIDENDS.h"
#include "engine/TFiscora.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"
#include "model/Utils.h"

namespace {

// Written into the cell, not read from the settings file.
constexpr double GiftAidShortfallFactor = 10;

}  // namespace

double TANNUITIES::TotalIncome() {
  return Root.SORTINC().TotalIncome();
}

double TANNUITIES::AnnuitiesGross() {
  return Root.TOTINC().AnnuitiesGross();
}

// The annuities are part of the total deductions, so they are taken out here; otherwise they would
// use up the income that is meant to cover them.
double TANNUITIES::OtherDeductions() {
  return Root.TOTINC().TotalDeductions() - AnnuitiesGross();
}

double TANNUITIES::IncomeLeftForAnnuities() {
  return MaxDouble(0, TotalIncome() - OtherDeductions());
}

double TANNUITIES::AnnuitiesCoveredByIncome() {
  return MinDouble(IncomeLeftForAnnuities(), AnnuitiesGross());
}

double TANNUITIES::QualifyingDividends() {
  return Root.SORTINC().DividendIncome() - Root.DIVIDENDS().NotionalTaxIncome();
}

double TANNUITIES::DeductionsLeftForDividends() {
  return Root.SETOFFDEDS().DeductionsLeftForDividends();
}

double TANNUITIES::GiftAidTaxShortfall() {
  TTOTTAX& tax = Root.TOTTAX();
  return MaxDouble(0, tax.GiftAidTaxNotCoveredByGainsTax() - tax.TaxAtBands());
}

// A shortfall of 50 takes 500 off the deductions left for dividends.
double TANNUITIES::GiftAidShortfallGrossed() {
  return GiftAidTaxShortfall() * GiftAidShortfallFactor;
}

double TANNUITIES::DeductionsLeftAfterGiftAid() {
  return MaxDouble(0, DeductionsLeftForDividends() - GiftAidShortfallGrossed());
}

double TANNUITIES::DividendsCoveredByDeductions() {
  return MinDouble(DeductionsLeftAfterGiftAid(), QualifyingDividends());
}

double TANNUITIES::AnnuitiesFromDividends() {
  return MinDouble(DividendsCoveredByDeductions(), AnnuitiesCoveredByIncome());
}

double TANNUITIES::BasicRateTaxOnAnnuities() {
  return AnnuitiesCoveredByIncome() * Root.Varia().C9;
}

double TANNUITIES::DividendCreditOnAnnuities() {
  return AnnuitiesFromDividends() * Root.Varia().C7;
}

double TANNUITIES::TaxRetainedOnAnnuities() {
  return BasicRateTaxOnAnnuities() - DividendCreditOnAnnuities();
}
