/*
 * Brings the partnership's dividends and distributions to gross figures, with the tax credit or
 * notional tax that belongs to them. For UK, unit trust and scrip dividends an entered total
 * stands in for the itemised list. The kinds then differ in treatment: the first two are grossed
 * by a rate, scrip dividends prefer the notional tax entered, and non-qualifying distributions and
 * loans written off follow rules of their own. The closing totals keep tax credits apart from
 * notional tax.
 */
#include "TPARTDIVIDENDS.h"

#include "engine/DivideByConstant.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"

namespace {

const TPDividends& Dividends(const TTaxDocument& doc) {
  return doc.Partnership.Savings.Dividends;
}

}  // namespace

double TPARTDIVIDENDS::UKDividends() {
  const TPDividends& dividends = Dividends(Document());
  return TotalElseSumOver(dividends.UKShareTotalValue, dividends.CompanyDividends,
                          &TDividend::Dividend);
}

double TPARTDIVIDENDS::UKDividendsGross() {
  return DivideByConstant(UKDividends(), Root.Varia().H7);
}

// The credit is derived from the grossing, not read from an entry: with a divisor of 0.9,
// dividends of 90 gross up to 100 and carry a credit of 10.
double TPARTDIVIDENDS::UKDividendsTaxCredit() {
  return UKDividendsGross() - UKDividends();
}

double TPARTDIVIDENDS::UnitTrustDividends() {
  const TPUnitTrusts& trusts = Document().Partnership.Savings.UnitTrusts;
  return TotalElseSumOver(trusts.UKDividendTotalValue, trusts.UKDividendUnits,
                          &TUKDividendUnit::Dividend);
}

double TPARTDIVIDENDS::UnitTrustDividendsGross() {
  return DivideByConstant(UnitTrustDividends(), Root.Varia().H7);
}

double TPARTDIVIDENDS::UnitTrustDividendsTaxCredit() {
  return UnitTrustDividendsGross() - UnitTrustDividends();
}

double TPARTDIVIDENDS::ScripDividends() {
  const TPDividends& dividends = Dividends(Document());
  return TotalElseSumOver(dividends.UKStockTotalValue, dividends.ScripDividends,
                          &TDividend::Dividend);
}

// The tax has its own entered total, so the dividends may come from a total while their tax comes
// from the list, or the reverse.
double TPARTDIVIDENDS::ScripDividendsNotionalTax() {
  const TPDividends& dividends = Dividends(Document());
  return TotalElseSumOver(dividends.UKStockTotalTax, dividends.ScripDividends,
                          &TDividend::NotionalTax);
}

double TPARTDIVIDENDS::ScripDividendsGross() {
  const double notionalTax = ScripDividendsNotionalTax();
  // The test is on the combined tax, so tax on a single scrip dividend turns off grossing by rate
  // for the whole sum. Dividends of 90 with tax of 15 give 105.
  if (notionalTax > 0) return ScripDividends() + notionalTax;
  return DivideByConstant(ScripDividends(), Root.Varia().H7);
}

double TPARTDIVIDENDS::NonQualifyingDistributions() {
  return Dividends(Document()).NQDistAmount;
}

double TPARTDIVIDENDS::NonQualifyingNotionalTax() {
  return NonQualifyingDistributions() * Root.Varia().C8;
}

double TPARTDIVIDENDS::NonQualifyingDistributionsGross() {
  return NonQualifyingDistributions();
}

double TPARTDIVIDENDS::LoansWrittenOff() {
  return Dividends(Document()).LWOAmount;
}

// A loan of 400 written off carries 100 of notional tax and counts as 500 gross.
double TPARTDIVIDENDS::LoansWrittenOffNotionalTax() {
  return LoansWrittenOff() * 0.25;
}

double TPARTDIVIDENDS::LoansWrittenOffGross() {
  return LoansWrittenOff() + LoansWrittenOffNotionalTax();
}

double TPARTDIVIDENDS::LoansWrittenOffAmount() {
  return LoansWrittenOff();
}

double TPARTDIVIDENDS::DistributionsAndLoansNotionalTax() {
  return NonQualifyingNotionalTax() + LoansWrittenOffNotionalTax();
}

double TPARTDIVIDENDS::DistributionsAndLoansGross() {
  return NonQualifyingDistributionsGross() + LoansWrittenOffGross();
}

double TPARTDIVIDENDS::TotalTaxCredits() {
  return UKDividendsTaxCredit() + UnitTrustDividendsTaxCredit();
}

double TPARTDIVIDENDS::TotalNotionalTax() {
  return NonQualifyingNotionalTax() + ScripDividendsNotionalTax() + LoansWrittenOffNotionalTax();
}

// Non-qualifying distributions enter without their notional tax, so this total does not equal the
// amounts received plus credits and notional tax.
double TPARTDIVIDENDS::TotalDividendIncome() {
  return UKDividendsGross() + UnitTrustDividendsGross() + ScripDividendsGross() +
         NonQualifyingDistributionsGross() + LoansWrittenOffGross();
}
