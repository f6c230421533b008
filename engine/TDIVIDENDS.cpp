/*
 * Builds the dividend income from the amounts in the document. Company and unit trust dividends
 * gain a credit through CreditOn, scrip dividends bring the notional tax entered with them, and
 * loans written off are raised by a ninth. TotalDividendIncome adds these groups, while the
 * credits and the notional tax are also totalled apart.
 */
#include "TDIVIDENDS.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

namespace {

const TDividends& Dividends(const TTaxDocument& doc) {
  return doc.Income.Savings.Dividends;
}

}  // namespace

// If H7 were 0.9 and C7 0.1, a dividend of 90 would gross up to 100 and carry a credit of 10.
// Dividend plus credit equals the grossed figure only while H7 and C7 add up to 1.
double TDIVIDENDS::CreditOn(double dividend) {
  return DivideByConstant(dividend, Root.Varia().H7) * Root.Varia().C7;
}

double TDIVIDENDS::UKCompanyDividends() {
  return Dividends(Document()).CompanyDividendsTotal;
}

double TDIVIDENDS::UnitTrustDividends() {
  return Document().Income.Savings.UnitTrusts.UKDividendsTotal;
}

double TDIVIDENDS::ScripDividends() {
  return Dividends(Document()).ScripDividendsTotal;
}

double TDIVIDENDS::ScripNotionalTax() {
  return Dividends(Document()).ScripNotionalTaxTotal;
}

double TDIVIDENDS::NonQualifyingDistributions() {
  return Dividends(Document()).NonQualifyingDistributions;
}

double TDIVIDENDS::LoansWrittenOff() {
  return Dividends(Document()).LoansWrittenOff;
}

double TDIVIDENDS::DividendTaxCredit() {
  return CreditOn(UKCompanyDividends());
}

double TDIVIDENDS::UnitTrustTaxCredit() {
  return CreditOn(UnitTrustDividends());
}

// Charged on the amount as received, with no grossing first, unlike CreditOn.
double TDIVIDENDS::NonQualifyingDistributionsTax() {
  return NonQualifyingDistributions() * Root.Varia().C7;
}

// A ninth of the net is a tenth of the gross: 90 gives 10 on 100. A change to C7 does not reach
// this figure.
double TDIVIDENDS::LoansWrittenOffTax() {
  return LoansWrittenOff() / 9;
}

double TDIVIDENDS::DividendPlusCredit() {
  return UKCompanyDividends() + DividendTaxCredit();
}

double TDIVIDENDS::NonQualifyingDistributionsGross() {
  return NonQualifyingDistributions();
}

double TDIVIDENDS::LoansWrittenOffGross() {
  return LoansWrittenOff() + LoansWrittenOffTax();
}

double TDIVIDENDS::UnitTrustDividendPlusCredit() {
  return UnitTrustDividends() + UnitTrustTaxCredit();
}

double TDIVIDENDS::QualifyingDividendsWithCredits() {
  return DividendPlusCredit() + UnitTrustDividendPlusCredit();
}

double TDIVIDENDS::ScripDividendPlusNotionalTax() {
  return ScripDividends() + ScripNotionalTax();
}

double TDIVIDENDS::NonQualifyingTaxableAmount() {
  return NonQualifyingDistributionsGross() + LoansWrittenOffGross();
}

double TDIVIDENDS::TotalDividendIncome() {
  return QualifyingDividendsWithCredits() + ScripDividendPlusNotionalTax() +
         NonQualifyingTaxableAmount();
}

double TDIVIDENDS::UKDividendIncome() {
  return TotalDividendIncome();
}

double TDIVIDENDS::TaxCreditsTotal() {
  return DividendTaxCredit() + UnitTrustTaxCredit();
}

double TDIVIDENDS::TotalTaxCredits() {
  return TaxCreditsTotal();
}

// Leaves out the scrip notional tax, although NotionalTaxIncome does include the scrip dividends.
double TDIVIDENDS::NonQualifyingNotionalTax() {
  return NonQualifyingDistributionsTax() + LoansWrittenOffTax();
}

double TDIVIDENDS::NotionalTaxIncome() {
  return ScripDividendPlusNotionalTax() + NonQualifyingTaxableAmount();
}
