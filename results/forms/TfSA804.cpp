/*
 * Fills two pages mostly from tables that pair a box with a calculator method. FillFigures walks a
 * table, calls each method on the calculator it is given and writes the result; names, periods and
 * other income are written one by one from the document. Both pages write nothing unless
 * CalcEngine reports a full partnership statement.
 */
#include "TfSA804.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

namespace {

// One table entry: the box to write and the member function that yields its amount. ShowZero comes
// last with a default, so entries that may stay blank can leave it out.
template <class TCalculator> struct TFigureBox {
  int Box;
  double (TCalculator::*Figure)();
  bool ShowZero = false;  // "£0.00" rather than a blank
};

// Starts at box 4 because FillPage1 writes boxes 0 to 3 itself. Taxed sources take three boxes
// each, as with 8 to 10: amount, tax, gross. The totals are marked true so that a nil total still
// prints.
constexpr TFigureBox<TPARTINTEREST> InterestBoxes[] = {
    {4, &TPARTINTEREST::BankInterestPaidGross},
    {5, &TPARTINTEREST::NationalSavingsInterestPaidGross},
    {6, &TPARTINTEREST::OtherSavingsIncomePaidGross},
    {7, &TPARTINTEREST::TotalUntaxedInterest, true},
    {8, &TPARTINTEREST::TaxedInterest},
    {9, &TPARTINTEREST::TaxedInterestTax},
    {10, &TPARTINTEREST::TaxedInterestGross},
    {11, &TPARTINTEREST::UnitTrustInterest},
    {12, &TPARTINTEREST::UnitTrustInterestTax},
    {13, &TPARTINTEREST::UnitTrustInterestGross},
    {14, &TPARTINTEREST::SavingsBondsInterest},
    {15, &TPARTINTEREST::SavingsBondsTax},
    {16, &TPARTINTEREST::SavingsBondsGross},
    {17, &TPARTINTEREST::OtherInvestmentIncome},
    {18, &TPARTINTEREST::OtherInvestmentIncomeTax},
    {19, &TPARTINTEREST::OtherInvestmentIncomeGross},
    {20, &TPARTINTEREST::TotalTaxDeducted, true},
    {21, &TPARTINTEREST::TotalTaxedIncomeGross, true},
};

// Takes boxes 0 to 14; FillPage2 goes on from 15 with the other income, so an entry added here
// would need those numbers moved.
constexpr TFigureBox<TPARTDIVIDENDS> DividendBoxes[] = {
    {0, &TPARTDIVIDENDS::UKDividends},
    {1, &TPARTDIVIDENDS::UKDividendsTaxCredit},
    {2, &TPARTDIVIDENDS::UKDividendsGross},
    {3, &TPARTDIVIDENDS::UnitTrustDividends},
    {4, &TPARTDIVIDENDS::UnitTrustDividendsTaxCredit},
    {5, &TPARTDIVIDENDS::UnitTrustDividendsGross},
    {6, &TPARTDIVIDENDS::TotalTaxCredits, true},
    {7, &TPARTDIVIDENDS::ScripDividends},
    {8, &TPARTDIVIDENDS::ScripDividendsNotionalTax},
    {9, &TPARTDIVIDENDS::ScripDividendsGross},
    {10, &TPARTDIVIDENDS::LoansWrittenOffAmount},
    {11, &TPARTDIVIDENDS::DistributionsAndLoansNotionalTax},
    {12, &TPARTDIVIDENDS::DistributionsAndLoansGross},
    {13, &TPARTDIVIDENDS::TotalNotionalTax, true},
    {14, &TPARTDIVIDENDS::TotalDividendIncome, true},
};

// The calculator type is deduced from both arguments, so a table paired with the wrong calculator
// does not compile. The array is taken by reference to keep its length N, which the loop needs.
template <class TCalculator, std::size_t N>
void FillFigures(TPageFiller& fill, TCalculator& calculator,
                 const TFigureBox<TCalculator> (&boxes)[N]) {
  for (const auto& box : boxes) {
    // The parentheses are needed: a call binds tighter than the pointer-to-member operator.
    const double amount = (calculator.*box.Figure)();
    if (box.ShowZero)
      fill.MoneyOrZero(box.Box, amount);
    else
      fill.Money(box.Box, amount);
  }
}

}  // namespace

TfSA804::TfSA804(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA804");
}

void TfSA804::FillPage1() {
  TPageFiller fill(*LayoutPage);
  if (!CalcEngine->FullPartnershipStatement()) return;
  const TPartnership& p = Doc.Partnership;
  fill.Text(0, p.PartnershipName);
  fill.Text(1, p.TaxReference);
  fill.Text(2, p.Savings.Interest.ReturnPeriodBegins);
  fill.Text(3, p.Savings.Interest.ReturnPeriodEnds);
  FillFigures(fill, CalcEngine->PARTINTEREST(), InterestBoxes);
}

void TfSA804::FillPage2() {
  TPageFiller fill(*LayoutPage);
  if (!CalcEngine->FullPartnershipStatement()) return;
  // Other income has no calculator here: its totals are read as the document holds them.
  const TPOtherIncome& other = Doc.Partnership.Savings.OtherIncome;
  FillFigures(fill, CalcEngine->PARTDIVIDENDS(), DividendBoxes);
  fill.Text(15, other.OIReturnPeriodBegins);
  fill.Text(16, other.OIReturnPeriodEnds);
  fill.Money(17, other.OIProfit);
  fill.Money(18, other.OILoss);
  fill.Money(19, other.OtherIncomeNetTotal);
  fill.Money(20, other.OtherIncomeTaxDeductedTotal);
  fill.Money(21, other.OtherIncomeGrossTotal);
}
