/*
 * Turns the entries for other outgoings into the amounts the tax calculation uses. Some are passed
 * on as entered, some are grossed up, halved or capped, and the relief on redeemed bonus shares is
 * limited by the dividends taxed at the upper rate. Losses from elsewhere in the document and from
 * the TST calculator are gathered into one deduction total.
 */
#include "TOthouts.h"

#include "engine/DivideByConstant.h"
#include "engine/TDIVIDENDS.h"
#include "engine/TFiscora.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTST.h"
#include "model/TTaxDocument.h"

namespace {

// Fixed in the law for the year, not read from the settings file.
constexpr double DeathBenefitSchemeCap = 22.0;
// Used only for the ceiling on the relief: 1,000 of dividends allow at most 225.
constexpr double BonusSharesReliefRate = 0.225;

const TOutOther& Other(const TTaxDocument& doc) {
  return doc.Outgoings.Other;
}

}  // namespace

// The entry read is the death benefit subscriptions, of which TradeUnionDeathBenefitRelief gives
// half.
double TOthouts::TradeUnionPayments() {
  return Other(Document()).DeathBenefitSubscriptions;
}

double TOthouts::GiftAidPayments() {
  return Other(Document()).GiftAidPayments;
}

double TOthouts::CovenantPayments() {
  return Other(Document()).CovenantPayments;
}

double TOthouts::EisSubscriptions() {
  return Other(Document()).EisSubscriptions;
}

double TOthouts::VctSubscriptions() {
  return Other(Document()).VctSubscriptions;
}

double TOthouts::PostCessationExpenses() {
  return Other(Document()).PostCessationExpenses;
}

double TOthouts::DiscountedSecuritiesLosses() {
  return Other(Document()).DiscountedSecuritiesLosses;
}

double TOthouts::QualifyingAnnuityPayments() {
  return Other(Document()).QualifyingAnnuities;
}

double TOthouts::VocationalTrainingPaid() {
  return Other(Document()).VocationalTrainingPayments;
}

double TOthouts::DeathBenefitSchemePayments() {
  return Other(Document()).CompulsoryDeathBenefitPayments;
}

double TOthouts::QualifyingDistributionsOnRedemption() {
  return Other(Document()).BonusShareRedemptionRelief;
}

double TOthouts::TradeUnionDeathBenefitRelief() {
  return TradeUnionPayments() / 2;
}

double TOthouts::GiftAidAndCovenants() {
  return GiftAidPayments() + CovenantPayments();
}

// Payments are entered net, and dividing by the net fraction restores the gross: with a fraction
// of 0.8, 80 becomes 100. The two kinds are added first, so they share one rate.
double TOthouts::GiftAidAndCovenantsGross() {
  return DivideByConstant(GiftAidAndCovenants(), Root.Varia().F11);
}

double TOthouts::VctPlusEisSubscriptions() {
  return EisSubscriptions() + VctSubscriptions();
}

double TOthouts::PostCessationExpensesEtc() {
  return PostCessationExpenses() + DiscountedSecuritiesLosses();
}

// Loss amounts are added as they stand, with no cap against income here, so a caller must not
// assume that the total fits within the income.
double TOthouts::OtherDeductionsTotal() {
  const TTaxDocument& doc = Document();
  TTST& sums = Root.TST();
  return PostCessationExpensesEtc() + sums.BusinessLossesAgainstOtherIncome() +
         sums.PartnershipLossesAgainstOtherIncome() +
         sums.PartnershipPropertyLossesAgainstOtherIncome() +
         doc.Income.Property.HolidayLetsLossAgainstTotalIncome +
         doc.Income.Property.LossAgainstTotalIncome + doc.CapitalGains.Losses.UsedAgainstIncome;
}

double TOthouts::VocationalTrainingPayments() {
  return VocationalTrainingPaid();
}

double TOthouts::QualifyingAnnuityPaymentsGross() {
  return DivideByConstant(QualifyingAnnuityPayments(), Root.Varia().F11);
}

// A payment of 15 is relieved in full, one of 100 only up to 22.
double TOthouts::DeathBenefitSchemeRelief() {
  return MinDouble(DeathBenefitSchemePayments(), DeathBenefitSchemeCap);
}

// The smaller figure keeps the base within both the dividends in the upper band and the
// non-qualifying ones: 3,000 and 1,000 give 1,000.
double TOthouts::NonQualifyingDividendsAtUpperRate() {
  return MinDouble(Root.TAXBANDS().DividendsAtUpperRate(),
                   Root.DIVIDENDS().NonQualifyingTaxableAmount());
}

double TOthouts::BonusSharesReliefLimit() {
  return NonQualifyingDividendsAtUpperRate() * BonusSharesReliefRate;
}

// With that base of 1,000 the limit is 225, so an entry of 300 gives 225 and an entry of 200 stays
// 200.
double TOthouts::BonusSharesRedemptionReliefDue() {
  return MinDouble(QualifyingDistributionsOnRedemption(), BonusSharesReliefLimit());
}
