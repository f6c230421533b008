/*
 * Gathers the partnership's interest and other savings income as net, tax and gross figures, then
 * totals them and decides whether the savings pages are needed. Apart from savings bonds, a source
 * is read through TotalElseSumOver, which gets the entered total and the list behind it. Some net
 * amounts are grossed up by dividing by Root.Varia().F8, so the results depend on the engine's
 * settings as well as on the document. Dividends come from TPARTDIVIDENDS through Root.
 */
#include "TPARTINTEREST.h"

#include "engine/DivideByConstant.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TPARTDIVIDENDS.h"
#include "model/TTaxDocument.h"

namespace {

const TPInterest& Interest(const TTaxDocument& doc) {
  return doc.Partnership.Savings.Interest;
}

const TPUnitTrusts& UnitTrusts(const TTaxDocument& doc) {
  return doc.Partnership.Savings.UnitTrusts;
}

}  // namespace

double TPARTINTEREST::TaxedInterest() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.InterestPaidNetTotal, interest.InterestPaidNet,
                          &TInterestNet::AmountAfterTax);
}

double TPARTINTEREST::TaxedInterestGross() {
  return DivideByConstant(TaxedInterest(), Root.Varia().F8);
}

// The tax is whatever grossing added, not an entry: if 80 net grosses up to 100, the tax is 20.
double TPARTINTEREST::TaxedInterestTax() {
  return TaxedInterestGross() - TaxedInterest();
}

double TPARTINTEREST::UnitTrustInterest() {
  const TPUnitTrusts& trusts = UnitTrusts(Document());
  return TotalElseSumOver(trusts.InterestIncomeTotalValue, trusts.InterestUnits,
                          &TInterestDividendUnit::AmountAfterTax);
}

double TPARTINTEREST::UnitTrustInterestTax() {
  const TPUnitTrusts& trusts = UnitTrusts(Document());
  return TotalElseSumOver(trusts.InterestIncomeTotalTax, trusts.InterestUnits,
                          &TInterestDividendUnit::TaxDeducted);
}

double TPARTINTEREST::UnitTrustInterestGross() {
  const double tax = UnitTrustInterestTax();
  // The test looks at the combined tax, not at each unit. Net 80 with tax 15 gives 95; the divisor
  // comes in only when the tax is 0 or less.
  if (tax > 0) return UnitTrustInterest() + tax;
  return DivideByConstant(UnitTrustInterest(), Root.Varia().F8);
}

double TPARTINTEREST::SavingsBondsInterest() {
  return Interest(Document()).NatSavFirstOption;
}

double TPARTINTEREST::SavingsBondsGross() {
  return DivideByConstant(SavingsBondsInterest(), Root.Varia().F8);
}

double TPARTINTEREST::SavingsBondsTax() {
  return SavingsBondsGross() - SavingsBondsInterest();
}

double TPARTINTEREST::OtherInvestmentIncome() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.OtherInvestmentIncomeNet, interest.OtherInvestmentIncome,
                          &TOtherSaving::AmountReceived);
}

double TPARTINTEREST::OtherInvestmentIncomeTax() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.OtherInvestmentIncomeTaxDeducted, interest.OtherInvestmentIncome,
                          &TOtherSaving::TaxDeducted);
}

// Net, tax and gross each have their own entered total and list field, so nothing here makes gross
// equal net plus tax.
double TPARTINTEREST::OtherInvestmentIncomeGross() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.OtherInvestmentIncomeGross, interest.OtherInvestmentIncome,
                          &TOtherSaving::GrossAmount);
}

double TPARTINTEREST::BankInterestPaidGross() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.BankAndBuildingSocietyGrossTotal,
                          interest.BankAndBuildingSocietyGross, &TInterestGross::Amount);
}

double TPARTINTEREST::NationalSavingsInterestPaidGross() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.NationalSavingsGrossTotal, interest.NationalSavingsGross,
                          &TInterestGross::Amount);
}

double TPARTINTEREST::OtherSavingsIncomePaidGross() {
  const TPInterest& interest = Interest(Document());
  return TotalElseSumOver(interest.OtherSavingsGrossTotal, interest.OtherSavingsGross,
                          &TInterestGross::Amount);
}

// These three are received gross, so no divisor applies and none of them appears in
// TotalTaxDeducted.
double TPARTINTEREST::TotalUntaxedInterest() {
  return BankInterestPaidGross() + NationalSavingsInterestPaidGross() +
         OtherSavingsIncomePaidGross();
}

double TPARTINTEREST::TotalTaxDeducted() {
  return TaxedInterestTax() + UnitTrustInterestTax() + SavingsBondsTax() +
         OtherInvestmentIncomeTax();
}

double TPARTINTEREST::TotalTaxedIncomeGross() {
  return TaxedInterestGross() + UnitTrustInterestGross() + SavingsBondsGross() +
         OtherInvestmentIncomeGross();
}

double TPARTINTEREST::TotalSavingsIncome() {
  const TPOtherIncome& other = Document().Partnership.Savings.OtherIncome;
  return TotalUntaxedInterest() + TotalTaxedIncomeGross() +
         Root.PARTDIVIDENDS().TotalDividendIncome() + other.OtherIncomeGrossTotal + other.OIProfit +
         other.OILoss;
}

// TaxedInterestGross is itself part of the total, so the two are equal when nothing else was
// entered: 100 against 100 gives false, while 5 of bank interest makes it 100 against 105 and
// gives true.
bool TPARTINTEREST::SavingsPagesNeeded() {
  return TaxedInterestGross() < TotalSavingsIncome();
}
