/*
 * Brings together the partnership's figures for its statement and works out each partner's part of
 * them. Partnership figures come from the sibling calculators through Root or straight from the
 * document. For a partner, the non-trading income and tax figures go through Share, which prefers
 * the partner's own entry and otherwise applies the share ratio; trading figures are read from
 * statement lines as entered. HasNonTradingIncome runs over a table of the partnership methods to
 * tell whether there is anything beyond trading.
 */
#include "TPARTTOTALS.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTDIVIDENDS.h"
#include "engine/TPARTFOREIGNNOUKTAX.h"
#include "engine/TPARTFOREIGNPROPERTY.h"
#include "engine/TPARTFOREIGNUKTAX.h"
#include "engine/TPARTHOLLETS.h"
#include "engine/TPARTINTEREST.h"
#include "engine/TPARTOTHERRENTALS.h"
#include "engine/TPARTTRADE.h"
#include "model/TTaxDocument.h"

namespace {

const TPOtherIncome& OtherIncome(const TTaxDocument& doc) {
  return doc.Partnership.Savings.OtherIncome;
}

// Added with their signs, so a property loss offsets other income.
constexpr double (TPARTTOTALS::*NonTradingIncome[])() = {
    &TPARTTOTALS::UntaxedUKSavings,
    &TPARTTOTALS::UntaxedForeignSavings,
    &TPARTTOTALS::ForeignDividends,
    &TPARTTOTALS::OtherUntaxedIncome,
    &TPARTTOTALS::LossFromOtherUntaxedUKIncome,
    &TPARTTOTALS::OtherUntaxedForeignIncome,
    &TPARTTOTALS::IncomeFromOffshoreFunds,
    &TPARTTOTALS::ProfitLossOnPropertyInUK,
    &TPARTTOTALS::ProfitOnFurnishedHolLetsInUK,
    &TPARTTOTALS::LossOnFurnishedHolLetsInUK,
    &TPARTTOTALS::LossOnForeignLetProperty,
    &TPARTTOTALS::TaxedSavingsAtLowerRate,
    &TPARTTOTALS::OtherTaxedIncome,
    &TPARTTOTALS::UKTaxCredits,
    &TPARTTOTALS::UKNotionalIncomeTax,
    &TPARTTOTALS::ForeignTaxPaid,
    &TPARTTOTALS::DisposalProceeds,
};

}  // namespace

// Profit and loss of a trade come from TPARTTRADE, while its adjustment, deductions and charges
// below are read from the trade record as entered.
double TPARTTOTALS::TradeProfit(const TTrade& trade) {
  return Root.PARTTRADE().NetProfit(trade);
}

double TPARTTOTALS::TradeAdjustmentOnTransitionFromCashAccounting(const TTrade& trade) {
  return trade.CashAccountingAdjustment;
}

double TPARTTOTALS::TradeLoss(const TTrade& trade) {
  return Root.PARTTRADE().NetLoss(trade);
}

double TPARTTOTALS::TradeSC60Deductions(const TTrade& trade) {
  return trade.SubcontractorDeductions;
}

double TPARTTOTALS::TradeOtherTaxDeducted(const TTrade& trade) {
  return trade.OtherTaxDeducted;
}

double TPARTTOTALS::TradeCharges(const TTrade& trade) {
  return trade.TradeCharges;
}

double TPARTTOTALS::UntaxedUKSavings() {
  return Root.PARTINTEREST().TotalUntaxedInterest();
}

double TPARTTOTALS::UntaxedForeignSavings() {
  return Root.PARTFOREIGNNOUKTAX().SavingsIncome();
}

double TPARTTOTALS::ForeignDividends() {
  return Root.PARTFOREIGNNOUKTAX().DividendIncome();
}

double TPARTTOTALS::OtherUntaxedIncome() {
  return OtherIncome(Document()).OIProfit;
}

double TPARTTOTALS::LossFromOtherUntaxedUKIncome() {
  return OtherIncome(Document()).OILoss;
}

double TPARTTOTALS::OtherUntaxedForeignIncome() {
  return Root.PARTFOREIGNNOUKTAX().PropertyAndPremiumsIncome();
}

double TPARTTOTALS::IncomeFromOffshoreFunds() {
  return Document().Partnership.Foreign.DisposalOfOffshoreFunds;
}

// One signed figure for both outcomes, and it already holds the holiday lettings profit that
// ProfitOnFurnishedHolLetsInUK gives separately.
double TPARTTOTALS::ProfitLossOnPropertyInUK() {
  return Root.PARTOTHERRENTALS().AdjustedProfit();
}

double TPARTTOTALS::ProfitOnFurnishedHolLetsInUK() {
  return Root.PARTHOLLETS().Profit();
}

double TPARTTOTALS::LossOnFurnishedHolLetsInUK() {
  return Root.PARTHOLLETS().Loss();
}

// Positive for a loss, like the holiday lettings loss. Foreign properties are offset against each
// other before this, so a loss of 300 beside a profit of 500 gives 0.
double TPARTTOTALS::LossOnForeignLetProperty() {
  return Root.PARTFOREIGNPROPERTY().TotalLoss();
}

// The foreign part covers only dividends with UK tax deducted; those without it are in
// ForeignDividends.
double TPARTTOTALS::TaxedSavingsAtLowerRate() {
  return Root.PARTDIVIDENDS().TotalDividendIncome() + Root.PARTFOREIGNUKTAX().DividendIncome();
}

// Income before tax. The tax belonging to both parts is in UKIncomeTax, so a source added here
// needs its tax added there.
double TPARTTOTALS::TaxedSavingsAtHigherRate() {
  return Root.PARTINTEREST().TotalTaxedIncomeGross() + Root.PARTFOREIGNUKTAX().SavingsIncome();
}

double TPARTTOTALS::OtherTaxedIncome() {
  return OtherIncome(Document()).OtherIncomeGrossTotal;
}

double TPARTTOTALS::UKIncomeTax() {
  return Root.PARTFOREIGNUKTAX().SavingsUKTax() + Root.PARTINTEREST().TotalTaxDeducted() +
         OtherIncome(Document()).OtherIncomeTaxDeductedTotal +
         Document().Partnership.Property.OpTaxDeducted;
}

// UK tax on foreign dividends belongs here and not in UKIncomeTax, which takes only the tax on
// foreign savings from TPARTFOREIGNUKTAX.
double TPARTTOTALS::UKTaxCredits() {
  return Root.PARTDIVIDENDS().TotalTaxCredits() + Root.PARTFOREIGNUKTAX().DividendUKTax();
}

double TPARTTOTALS::UKNotionalIncomeTax() {
  return Root.PARTDIVIDENDS().TotalNotionalTax();
}

double TPARTTOTALS::ForeignTaxPaid() {
  return Root.PARTFOREIGNUKTAX().SavingsForeignTax() +
         Root.PARTFOREIGNUKTAX().DividendForeignTax() + Root.PARTFOREIGNNOUKTAX().TotalForeignTax();
}

// Proceeds, not gains: no cost is taken off.
double TPARTTOTALS::DisposalProceeds() {
  return SumOver(Document().Partnership.ChargeableAssets, &TPCGTAsset::DisposalProceeds);
}

bool TPARTTOTALS::HasNonTradingIncome() {
  double total = 0;
  // The sign of the sum decides, not each cell: savings of 300 with a property loss of 500 come to
  // -200 and give false.
  for (const auto cell : NonTradingIncome) total += (this->*cell)();
  return total > 0;
}

// The trading figures have no fallback: unlike the figures that go through Share, a 0 on the
// statement line stays 0 whatever the partnership made.
double TPARTTOTALS::PartnerProfit(const TStatementItem& line) {
  return line.Profit;
}

double TPARTTOTALS::PartnerAdjustmentOnTransitionFromCashAccounting(const TStatementItem& line) {
  return line.AdjustmentOnTransitionFromCashAccounting;
}

double TPARTTOTALS::PartnerLoss(const TStatementItem& line) {
  return line.Loss;
}

double TPARTTOTALS::PartnerSC60Deductions(const TStatementItem& line) {
  return line.SC60Deductions;
}

double TPARTTOTALS::PartnerOtherTaxDeductedFromTradingIncome(const TStatementItem& line) {
  return line.OtherTaxDeductedFromTradingIncome;
}

double TPARTTOTALS::PartnerTradeCharges(const TStatementItem& line) {
  return line.PartnershipTradeCharges;
}

// Share multiplies by this as it stands, so a quarter share must be held as 0.25: 1,000 then gives
// 250.
double TPARTTOTALS::PartnerShareRatio(const TPartner& partner) {
  return partner.PartnersPCShareOfIncome;
}

// Read as entered; the ratio is not applied to DisposalProceeds when this is 0.
double TPARTTOTALS::PartnerShareOfDisposalOfChargeableAssets(const TPartner& partner) {
  return partner.ShareOfDisposalOfChargeableAssets;
}

// An entered 0 or a negative entry gives the computed share.
double TPARTTOTALS::Share(const TPartner& partner, double TPartner::*entered,
                          double (TPARTTOTALS::*partnershipFigure)()) {
  // The entry replaces the computed share outright, and nothing here checks that the partners'
  // parts add up to the partnership figure. With 1,000 and a ratio of 0.25, an entry of 300 gives
  // 300 and an entry of 0 gives 250.
  if (partner.*entered > 0) return partner.*entered;
  // The partnership figure is worked out only on this path, so an entry saves calling the other
  // calculators.
  return (this->*partnershipFigure)() * PartnerShareRatio(partner);
}

// In this and the methods below, the field and the partnership method passed must mean the same
// figure; the types alone would accept a mismatched pair.
double TPARTTOTALS::PartnerUntaxedUKSavings(const TPartner& partner) {
  return Share(partner, &TPartner::UntaxedUKSavings, &TPARTTOTALS::UntaxedUKSavings);
}

double TPARTTOTALS::PartnerUntaxedForeignSavings(const TPartner& partner) {
  return Share(partner, &TPartner::UntaxedForeignSavings, &TPARTTOTALS::UntaxedForeignSavings);
}

double TPARTTOTALS::PartnerForeignDividends(const TPartner& partner) {
  return Share(partner, &TPartner::ForeignDividends, &TPARTTOTALS::ForeignDividends);
}

double TPARTTOTALS::PartnerOtherUntaxedIncome(const TPartner& partner) {
  return Share(partner, &TPartner::OtherUntaxedIncome, &TPARTTOTALS::OtherUntaxedIncome);
}

double TPARTTOTALS::PartnerLossFromOtherUntaxedUKIncome(const TPartner& partner) {
  return Share(partner, &TPartner::LossFromOtherUntaxedUKIncome,
               &TPARTTOTALS::LossFromOtherUntaxedUKIncome);
}

double TPARTTOTALS::PartnerOtherUntaxedForeignIncome(const TPartner& partner) {
  return Share(partner, &TPartner::OtherUntaxedForeignIncome,
               &TPARTTOTALS::OtherUntaxedForeignIncome);
}

double TPARTTOTALS::PartnerIncomeFromOffshoreFunds(const TPartner& partner) {
  return Share(partner, &TPartner::IncomeFromOffshoreFunds, &TPARTTOTALS::IncomeFromOffshoreFunds);
}

// A loss reaches the partner through the ratio: -1,000 at 0.25 gives -250.
double TPARTTOTALS::PartnerProfitLossOnPropertyInUK(const TPartner& partner) {
  return Share(partner, &TPartner::ProfitLossOnPropertyInUK,
               &TPARTTOTALS::ProfitLossOnPropertyInUK);
}

double TPARTTOTALS::PartnerProfitOnFurnishedHolLetsInUK(const TPartner& partner) {
  return Share(partner, &TPartner::ProfitOnFurnishedHolLetsInUK,
               &TPARTTOTALS::ProfitOnFurnishedHolLetsInUK);
}

// Stays positive, as the partnership figure is: a loss of 400 at 0.25 gives 100.
double TPARTTOTALS::PartnerLossOnFurnishedHolLetsInUK(const TPartner& partner) {
  return Share(partner, &TPartner::LossOnFurnishedHolLetsInUK,
               &TPARTTOTALS::LossOnFurnishedHolLetsInUK);
}

double TPARTTOTALS::PartnerLossOnForeignLetProperty(const TPartner& partner) {
  return Share(partner, &TPartner::LossOnForeignLetProperty,
               &TPARTTOTALS::LossOnForeignLetProperty);
}

double TPARTTOTALS::PartnerTaxedSavingsAtLowerRate(const TPartner& partner) {
  return Share(partner, &TPartner::TaxedSavingsAtLowerRate, &TPARTTOTALS::TaxedSavingsAtLowerRate);
}

double TPARTTOTALS::PartnerTaxedSavingsAtHigherRate(const TPartner& partner) {
  return Share(partner, &TPartner::TaxedSavingsAtHigherRate,
               &TPARTTOTALS::TaxedSavingsAtHigherRate);
}

double TPARTTOTALS::PartnerOtherTaxedIncome(const TPartner& partner) {
  return Share(partner, &TPartner::OtherTaxedIncome, &TPARTTOTALS::OtherTaxedIncome);
}

double TPARTTOTALS::PartnerUKIncomeTax(const TPartner& partner) {
  return Share(partner, &TPartner::UKIncomeTax, &TPARTTOTALS::UKIncomeTax);
}

double TPARTTOTALS::PartnerUKTaxCredits(const TPartner& partner) {
  return Share(partner, &TPartner::UKTaxCredits, &TPARTTOTALS::UKTaxCredits);
}

double TPARTTOTALS::PartnerUKNotionalIncomeTax(const TPartner& partner) {
  return Share(partner, &TPartner::UKNotionalIncomeTax, &TPARTTOTALS::UKNotionalIncomeTax);
}

double TPARTTOTALS::PartnerForeignTaxPaid(const TPartner& partner) {
  return Share(partner, &TPartner::ForeignTaxPaid, &TPARTTOTALS::ForeignTaxPaid);
}
