/*
 * Nets a partner's three kinds of taxed income, each by taking the foreign tax entry off the share
 * entry, and totals two of them over the partnerships in the document. The net methods work on one
 * partner record; the totals call them for each record. The third kind, OtherTaxedIncome, has no
 * total here; TPARTPROFIT adds it to the partner's other income.
 */
#include "TPARTTAXED.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

double TPARTTAXED::ShareOfTaxedIncomeLiableAt10(const TIndPartner& partner) {
  return partner.DividendShare;
}

double TPARTTAXED::ForeignTaxDeductedOnAbove(const TIndPartner& partner) {
  return partner.DividendForeignTaxNoTCR;
}

double TPARTTAXED::ShareOfTaxedIncomeLiableAt20(const TIndPartner& partner) {
  return partner.SavingsShare;
}

double TPARTTAXED::ForeignTaxDeductedOnIncomeAbove(const TIndPartner& partner) {
  return partner.SavingsForeignTaxNoTCR;
}

double TPARTTAXED::ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020(const TIndPartner& partner) {
  return partner.OtherTaxedIncomeShare;
}

double TPARTTAXED::ForeignTaxDeductedOnIncomeWithinPreviousBox(const TIndPartner& partner) {
  return partner.OtherTaxedIncomeTaxNoTCR;
}

double TPARTTAXED::TaxedIncomeLiableAt10(const TIndPartner& partner) {
  // A share of 100 with foreign tax of 120 gives -20, which beside another partnership's 50 makes
  // the total 30.
  return ShareOfTaxedIncomeLiableAt10(partner) - ForeignTaxDeductedOnAbove(partner);
}

double TPARTTAXED::TaxedIncomeLiableAt20(const TIndPartner& partner) {
  return ShareOfTaxedIncomeLiableAt20(partner) - ForeignTaxDeductedOnIncomeAbove(partner);
}

double TPARTTAXED::OtherTaxedIncome(const TIndPartner& partner) {
  return ShareOfOtherTaxedIncomeOtherThanThatLiableAt1020(partner) -
         ForeignTaxDeductedOnIncomeWithinPreviousBox(partner);
}

double TPARTTAXED::TotalTaxedIncomeLiableAt10() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return TaxedIncomeLiableAt10(partner); });
}

double TPARTTAXED::TotalTaxedIncomeLiableAt20() {
  return SumOver(Document().Income.Partnerships,
                 [&](const TIndPartner& partner) { return TaxedIncomeLiableAt20(partner); });
}
