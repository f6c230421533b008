/*
 * Works out foreign savings interest, foreign dividends and dividends from overseas trusts, each
 * from its own list in the document. The per-item methods read one row, and the six totals at the
 * end sum the chargeable amount and the UK tax of each kind. The three kinds share the same rules
 * except for the unremittable mark, which counts for interest and dividends but not for trust
 * dividends. No result is kept here, and the totals of the three kinds are not added together.
 */
#include "TForSandI.h"

#include "engine/ForeignItemRules.h"
#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

bool TForSandI::InterestUnremittable(const TForeignSaving& item) {
  return item.Unremittable == 1;
}

double TForSandI::InterestAmountBeforeTax(const TForeignSaving& item) {
  return item.AmountBeforeTax;
}

double TForSandI::InterestUKTax(const TForeignSaving& item) {
  return item.UKTax;
}

double TForSandI::InterestForeignTax(const TForeignSaving& item) {
  return item.ForeignTax;
}

double TForSandI::InterestAmountChargeableEntered(const TForeignSaving& item) {
  return item.AmountChargeable;
}

double TForSandI::InterestAmountChargeable(const TForeignSaving& item) {
  // True lets the unremittable mark count for interest.
  return StandardAmountChargeable(item, true);
}

double TForSandI::InterestReliefForeignTax(const TForeignSaving& item) {
  // Gives the full foreign tax on the row. Whether relief is claimed is not tested, so a caller
  // that needs to know asks InterestClaimForTaxCreditRelief.
  return InterestForeignTax(item);
}

double TForSandI::InterestForeignTaxRate(const TForeignSaving& item) {
  // Worked out from the row itself, not through the cells above, so a change to
  // InterestAmountChargeable would not alter the rate.
  return StandardForeignTaxRate(item);
}

bool TForSandI::InterestClaimForTaxCreditRelief(const TForeignSaving& item) {
  return item.ClaimRelief == 1;
}

bool TForSandI::DividendUnremittable(const TForeignDividend& item) {
  return item.Unremittable == 1;
}

double TForSandI::DividendAmountBeforeTax(const TForeignDividend& item) {
  return item.AmountBeforeTax;
}

double TForSandI::DividendUKTax(const TForeignDividend& item) {
  return item.UKTax;
}

double TForSandI::DividendForeignTax(const TForeignDividend& item) {
  return item.ForeignTax;
}

double TForSandI::DividendAmountChargeableEntered(const TForeignDividend& item) {
  return item.AmountChargeable;
}

double TForSandI::DividendAmountChargeable(const TForeignDividend& item) {
  // Dividends are treated like interest: the unremittable mark counts.
  return StandardAmountChargeable(item, true);
}

double TForSandI::DividendReliefForeignTax(const TForeignDividend& item) {
  // Again the full tax, with no test of the claim.
  return DividendForeignTax(item);
}

double TForSandI::DividendForeignTaxRate(const TForeignDividend& item) {
  return StandardForeignTaxRate(item);
}

bool TForSandI::DividendClaimForTaxCreditRelief(const TForeignDividend& item) {
  return item.ClaimRelief == 1;
}

double TForSandI::TrustDividendAmountBeforeTax(const TForeignTrustIncome& item) {
  return item.AmountBeforeTax;
}

double TForSandI::TrustDividendUKTax(const TForeignTrustIncome& item) {
  return item.UKTax;
}

double TForSandI::TrustDividendForeignTax(const TForeignTrustIncome& item) {
  return item.ForeignTax;
}

double TForSandI::TrustDividendAmountChargeableEntered(const TForeignTrustIncome& item) {
  return item.AmountChargeable;
}

double TForSandI::TrustDividendAmountChargeable(const TForeignTrustIncome& item) {
  // False here, unlike the two kinds above: the mark is ignored, as it is for trust other income
  // in TForOthr.
  return StandardAmountChargeable(item, false);
}

double TForSandI::TrustDividendReliefForeignTax(const TForeignTrustIncome& item) {
  // Goes through TrustDividendForeignTax, so the two figures stay the same if that cell changes.
  return TrustDividendForeignTax(item);
}

double TForSandI::TrustDividendForeignTaxRate(const TForeignTrustIncome& item) {
  return StandardForeignTaxRate(item);
}

bool TForSandI::TrustDividendClaimForTaxCreditRelief(const TForeignTrustIncome& item) {
  return item.ClaimRelief == 1;
}

double TForSandI::TotalAmountChargeableOnInterestEtc() {
  // Sums the chargeable cell, so the rule on unremittable rows is applied row by row before
  // adding.
  return SumOfCell(Document().Income.Foreign.Savings, *this, &TForSandI::InterestAmountChargeable);
}

double TForSandI::TotalAmountChargeableOnDividends() {
  return SumOfCell(Document().Income.Foreign.Dividends, *this, &TForSandI::DividendAmountChargeable);
}

double TForSandI::TotalAmountChargeableOnDividendsOverseas() {
  // Reads TrustDividends, a separate list from Dividends, so no row is in both this total and the
  // one above.
  return SumOfCell(Document().Income.Foreign.TrustDividends, *this,
                   &TForSandI::TrustDividendAmountChargeable);
}

double TForSandI::TotalUKTaxOnInterestEtc() {
  // Adds the tax as entered, including that on rows marked unremittable, so it can cover more rows
  // than the chargeable total does.
  return SumOfCell(Document().Income.Foreign.Savings, *this, &TForSandI::InterestUKTax);
}

double TForSandI::TotalUKTaxOnDividends() {
  return SumOfCell(Document().Income.Foreign.Dividends, *this, &TForSandI::DividendUKTax);
}

double TForSandI::TotalUKTaxOnDividendsOverseas() {
  // Like the other two tax totals, it takes no account of whether relief is claimed.
  return SumOfCell(Document().Income.Foreign.TrustDividends, *this, &TForSandI::TrustDividendUKTax);
}
