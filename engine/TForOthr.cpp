/*
 * Turns the rows entered for overseas pensions, social security benefits and trust other income
 * into amounts chargeable, taxes and relief claims, then adds them up. The per-item methods read
 * one row; the totals run them over the lists of the current document. The two widest totals also
 * reach through Root to the property and remittance calculators of the same engine. No result is
 * kept in this class, so an edited row shows in the next call.
 */
#include "TForOthr.h"

#include "engine/ForeignItemRules.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TForProp.h"
#include "engine/TForRem.h"
#include "model/TTaxDocument.h"

namespace {

const TForeignOtherIncome& OtherIncome(const TTaxDocument& doc) {
  return doc.Income.Foreign.OtherIncome;
}

}  // namespace

bool TForOthr::PensionUnremittable(const TForeignOtherIncomePension& item) {
  return item.Unremittable == 1;
}

double TForOthr::PensionAmountBeforeTax(const TForeignOtherIncomePension& item) {
  return item.AmountBeforeTax;
}

double TForOthr::PensionUKTax(const TForeignOtherIncomePension& item) {
  return item.UKTax;
}

double TForOthr::PensionForeignTax(const TForeignOtherIncomePension& item) {
  return item.ForeignTax;
}

double TForOthr::PensionAmountChargeableEntered(const TForeignOtherIncomePension& item) {
  return item.AmountChargeable;
}

double TForOthr::PensionAmountChargeable(const TForeignOtherIncomePension& item) {
  // True lets the unremittable mark count, unlike the trust rows further down, which pass false.
  return StandardAmountChargeable(item, true);
}

bool TForOthr::PensionClaimForTaxCreditRelief(const TForeignOtherIncomePension& item) {
  return item.ClaimRelief == 1;
}

double TForOthr::PensionForeignTaxRate(const TForeignOtherIncomePension& item) {
  // The rate is worked out from the row itself, so a change to PensionForeignTax or
  // PensionAmountChargeable would not reach it.
  return StandardForeignTaxRate(item);
}

bool TForOthr::BenefitUnremittable(const TForeignOtherIncomeSSBenefit& item) {
  return item.Unremittable == 1;
}

double TForOthr::BenefitAmountBeforeTax(const TForeignOtherIncomeSSBenefit& item) {
  return item.AmountBeforeTax;
}

double TForOthr::BenefitUKTax(const TForeignOtherIncomeSSBenefit& item) {
  return item.UKTax;
}

double TForOthr::BenefitForeignTax(const TForeignOtherIncomeSSBenefit& item) {
  return item.ForeignTax;
}

double TForOthr::BenefitAmountChargeableEntered(const TForeignOtherIncomeSSBenefit& item) {
  return item.AmountChargeable;
}

double TForOthr::BenefitAmountChargeable(const TForeignOtherIncomeSSBenefit& item) {
  // Benefits follow the same rule as pensions: the unremittable mark counts.
  return StandardAmountChargeable(item, true);
}

bool TForOthr::BenefitClaimForTaxCreditRelief(const TForeignOtherIncomeSSBenefit& item) {
  return item.ClaimRelief == 1;
}

double TForOthr::BenefitForeignTaxRate(const TForeignOtherIncomeSSBenefit& item) {
  return StandardForeignTaxRate(item);
}

double TForOthr::TrustOtherIncomeAmountBeforeTax(const TForeignTrustOtherIncome& item) {
  return item.AmountBeforeTax;
}

double TForOthr::TrustOtherIncomeUKTax(const TForeignTrustOtherIncome& item) {
  return item.UKTax;
}

double TForOthr::TrustOtherIncomeForeignTax(const TForeignTrustOtherIncome& item) {
  return item.ForeignTax;
}

double TForOthr::TrustOtherIncomeAmountChargeableEntered(const TForeignTrustOtherIncome& item) {
  return item.AmountChargeable;
}

double TForOthr::TrustOtherIncomeAmountChargeable(const TForeignTrustOtherIncome& item) {
  // False leaves the unremittable mark out of account, so a marked row stays chargeable.
  return StandardAmountChargeable(item, false);
}

bool TForOthr::TrustOtherIncomeClaimForTaxCreditRelief(const TForeignTrustOtherIncome& item) {
  return item.ClaimRelief == 1;
}

double TForOthr::TrustOtherIncomeForeignTaxRate(const TForeignTrustOtherIncome& item) {
  return StandardForeignTaxRate(item);
}

double TForOthr::ItemsAmountChargeable() {
  const TForeign& foreign = Document().Income.Foreign;
  // Summing the cells and not the raw fields keeps each kind's own rule on the unremittable mark.
  return SumOfCell(foreign.OtherIncome.Pensions, *this, &TForOthr::PensionAmountChargeable) +
         SumOfCell(foreign.OtherIncome.SocialSecurityBenefits, *this,
                   &TForOthr::BenefitAmountChargeable) +
         SumOfCell(foreign.TrustOtherIncome, *this, &TForOthr::TrustOtherIncomeAmountChargeable);
}

double TForOthr::TotalAmountChargeableOnPensionsEtc() {
  TForProp& property = Root.ForProp();
  // Property items are split by kind, so a premium adds nothing to the rental total through its
  // receipt, nor a let property to the premium total. Rental 1000, premiums 200, items 500 and
  // remittances 300 give 2000.
  return property.ForeignRentalIncomeTotalAmountChargeable() +
         property.TotalPremiumsAmountChargeable() + ItemsAmountChargeable() +
         Root.ForRem().TotalAmountChargeable();
}

double TForOthr::ItemsUKTax() {
  const TForeign& foreign = Document().Income.Foreign;
  return SumOfCell(foreign.OtherIncome.Pensions, *this, &TForOthr::PensionUKTax) +
         SumOfCell(foreign.OtherIncome.SocialSecurityBenefits, *this, &TForOthr::BenefitUKTax) +
         SumOfCell(foreign.TrustOtherIncome, *this, &TForOthr::TrustOtherIncomeUKTax);
}

double TForOthr::TotalUKTaxOnPensionsEtc() {
  TForProp& property = Root.ForProp();
  // Draws on the same four sources as TotalAmountChargeableOnPensionsEtc; a source added to one
  // total has to be added to the other to keep them matched.
  return ItemsUKTax() + property.TotalUKTax() + Root.ForRem().TotalUKTax() +
         property.TotalPremiumsUKTax();
}

double TForOthr::TotalPensionsAmountBeforeTax() {
  // Takes the amounts as entered, so a pension marked unremittable is still in this total.
  return SumOfCell(OtherIncome(Document()).Pensions, *this, &TForOthr::PensionAmountBeforeTax);
}

double TForOthr::TotalPensionsUKTax() {
  // This is the pension part of ItemsUKTax, without benefits and trust income.
  return SumOfCell(OtherIncome(Document()).Pensions, *this, &TForOthr::PensionUKTax);
}
