/*
 * Spends one amount of deductions and allowances on the income categories in turn. Each category
 * has a pair of steps: what is left of the deductions when its turn comes, and what part of its
 * income stays taxable. Both are floored at 0, so an excess on either side never turns into a
 * negative carried to the next category. The steps call each other backwards along the chain, and
 * the incomes come from the income sorter.
 */
#include "TSETOFFDEDS.h"

#include "engine/TFiscora.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTINC.h"
#include "model/Utils.h"

double TSETOFFDEDS::NonSavingsIncome() {
  return Root.SORTINC().NonSavingsIncome();
}

double TSETOFFDEDS::LumpSumsAndGains() {
  return Root.SORTINC().LumpSumsAndGains();
}

double TSETOFFDEDS::SavingsIncome() {
  return Root.SORTINC().SavingsIncome();
}

double TSETOFFDEDS::DividendIncome() {
  return Root.SORTINC().DividendIncome();
}

double TSETOFFDEDS::NotionalTaxIncome() {
  return Root.SORTINC().NotionalTaxIncome();
}

double TSETOFFDEDS::NotionalTaxGains() {
  return Root.SORTINC().NotionalTaxGains();
}

double TSETOFFDEDS::TotalIncome() {
  return Root.SORTINC().TotalIncome();
}

double TSETOFFDEDS::StartingRateLimit() {
  return Root.Varia().F7;
}

double TSETOFFDEDS::NonSavingsAboveStartingLimit() {
  return MaxDouble(0, NonSavingsIncome() - Root.Varia().F7);
}

double TSETOFFDEDS::StartingLimitUnused() {
  return MaxDouble(0, Root.Varia().F7 - NonSavingsIncome());
}

double TSETOFFDEDS::DeductionsAndAllowances() {
  return Root.TOTINC().TotalDeductionsAndAllowances();
}

double TSETOFFDEDS::DeductionsLeftForLumpSumsAndGains() {
  // With a limit of 2,000, non-savings income of 5,000 and deductions of 4,500, the 3,000 above
  // the limit is covered first and 1,500 is left for lump sums and gains.
  return MaxDouble(0, DeductionsAndAllowances() - NonSavingsAboveStartingLimit());
}

double TSETOFFDEDS::NonSavingsAboveLimitTaxable() {
  return MaxDouble(0, NonSavingsAboveStartingLimit() - DeductionsAndAllowances());
}

double TSETOFFDEDS::LumpSumsAndGainsTaxable() {
  return MaxDouble(0, LumpSumsAndGains() - DeductionsLeftForLumpSumsAndGains());
}

double TSETOFFDEDS::DeductionsLeftForStartingBand() {
  return MaxDouble(0, DeductionsLeftForLumpSumsAndGains() - LumpSumsAndGains());
}

double TSETOFFDEDS::NonSavingsCeiling() {
  // Counts the whole starting band as if it were filled; NonSavingsReduction takes the unfilled
  // part off again.
  return Root.Varia().F7 + NonSavingsAboveLimitTaxable();
}

double TSETOFFDEDS::NonSavingsReduction() {
  // Income of 1,500 against a limit of 2,000 leaves 500 unused, which must come off the ceiling to
  // get back to 1,500.
  return StartingLimitUnused() + DeductionsLeftForStartingBand();
}

double TSETOFFDEDS::NonSavingsTaxable() {
  // Continuing the 4,500 example with lump sums of 1,000: 500 is left for the starting band, so
  // 2,000 less 500 leaves 1,500 taxable. The floor matters when the deductions exceed all the
  // non-savings income.
  return MaxDouble(0, NonSavingsCeiling() - NonSavingsReduction());
}

double TSETOFFDEDS::NonSavingsAndLumpSums() {
  return NonSavingsIncome() + LumpSumsAndGains();
}

double TSETOFFDEDS::DeductionsLeftForSavings() {
  // Equals what the first chain leaves over, since that chain has by then covered both categories
  // in full.
  return MaxDouble(0, DeductionsAndAllowances() - NonSavingsAndLumpSums());
}

double TSETOFFDEDS::SavingsTaxable() {
  return MaxDouble(0, SavingsIncome() - DeductionsLeftForSavings());
}

double TSETOFFDEDS::DeductionsLeftForDividends() {
  // With 4,000 left for savings of 3,000, savings are not taxed and 1,000 goes on; dividends of
  // 2,500 then have 1,500 taxable.
  return MaxDouble(0, DeductionsLeftForSavings() - SavingsIncome());
}

double TSETOFFDEDS::DividendsTaxable() {
  return MaxDouble(0, DividendIncome() - DeductionsLeftForDividends());
}

double TSETOFFDEDS::DeductionsLeftForNotionalTaxIncome() {
  return MaxDouble(0, DeductionsLeftForDividends() - DividendIncome());
}

double TSETOFFDEDS::NotionalTaxIncomeTaxable() {
  return MaxDouble(0, NotionalTaxIncome() - DeductionsLeftForNotionalTaxIncome());
}

double TSETOFFDEDS::DeductionsLeftForNotionalTaxGains() {
  return MaxDouble(0, DeductionsLeftForNotionalTaxIncome() - NotionalTaxIncome());
}

double TSETOFFDEDS::NotionalTaxGainsTaxable() {
  return MaxDouble(0, NotionalTaxGains() - DeductionsLeftForNotionalTaxGains());
}

double TSETOFFDEDS::TaxableIncome() {
  // Worked out from total income directly, not by adding the taxable slices.
  return MaxDouble(0, TotalIncome() - DeductionsAndAllowances());
}
