/*
 * Fills the partnership's property pages, mixing stored amounts with totals from two calculators.
 * Page 1 covers furnished holiday lettings and stops after its ticks when there are none; page 2
 * starts with the lettings profit and goes on with the other rentals.
 */
#include "TfSA801.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

namespace {

// The furnished holiday lettings amounts come first in the stored order.
constexpr int HolidayLetAmounts = 11;

}  // namespace

TfSA801::TfSA801(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA801");
}

void TfSA801::FillPage1() {
  TPageFiller fill(*LayoutPage);
  const TPartnership& p = Doc.Partnership;
  const TPartnershipProperty& property = p.Property;
  fill.Text(0, p.PartnershipName);
  fill.Text(1, p.TaxReference);
  fill.Text(2, property.ReturnPeriodBegins);
  fill.Text(3, property.ReturnPeriodEnds);
  double lettings = 0;
  // Adds the first 11 entries of the amounts table, so the table's order decides what counts as
  // lettings. The sum serves only as a test and is not printed.
  for (int i = 0; i < HolidayLetAmounts; ++i) lettings += property.*PartnershipPropertyAmounts[i];
  fill.Tick(4, lettings <= 0);
  fill.Tick(5, lettings > 0);
  // Boxes 4 and 5 are opposites, so one of them is ticked even when the page ends here.
  if (lettings <= 0) return;
  TPARTHOLLETS& lets = CalcEngine->PARTHOLLETS();
  fill.Money(6, lets.Income());
  // Listed in box order, 7 to 12, just before their total in 13.
  const double expenses[] = {property.FurnHolExpRentRates,      property.FurnHolExpRepairs,
                             property.FurnHolExpFinance,        property.FurnHolExpLegal,
                             property.FurnHolExpCostOfServices, property.FurnHolExpOtherExpenses};
  int box = 7;
  for (double amount : expenses) fill.Money(box++, amount);
  fill.Money(13, lets.TotalExpenses());
  fill.MoneyOrZero(14, lets.NetProfit());
  fill.Money(15, lets.PrivateUse());
  fill.Money(16, lets.BalancingCharges());
  fill.Money(17, lets.TotalAdditions());
  fill.Money(18, lets.CapitalAllowances());
  fill.MoneyOrZero(19, lets.Profit());
  fill.Money(20, lets.Loss());
}

void TfSA801::FillPage2() {
  TPageFiller fill(*LayoutPage);
  const TPartnershipProperty& property = Doc.Partnership.Property;
  TPARTOTHERRENTALS& rentals = CalcEngine->PARTOTHERRENTALS();
  // Taken from the calculator and not from page 1, so this page does not depend on the other
  // having been filled.
  fill.Money(0, CalcEngine->PARTHOLLETS().Profit());
  fill.Money(1, rentals.Rents());
  fill.Money(2, property.OpTaxDeducted);
  fill.Money(3, rentals.ChargeablePremiums());
  fill.Money(4, rentals.ReversePremiums());
  fill.Money(5, rentals.TotalIncome());
  const double expenses[] = {property.OpExpRentRates, property.OpExpRepairs,  property.OpExpFinance,
                             property.OpExpLegal,     property.OpExpServices, property.OpExpOther};
  // The six expenses fill boxes 6 to 11; a further one would land on the total in 12.
  int box = 6;
  for (double amount : expenses) fill.Money(box++, amount);
  fill.Money(12, rentals.TotalExpenses());
  fill.MoneyOrZero(13, rentals.NetProfit());
  // Here the adjustments are stored amounts and only their totals come from the calculator.
  fill.Money(14, property.OpAdjPrivateUse);
  fill.Money(15, property.OpAdjBalCharges);
  fill.Money(16, rentals.TotalAdditions());
  fill.Money(17, property.OpAdjCapAllows);
  fill.Money(18, property.OpAdjWearAndTear);
  fill.Money(19, rentals.TotalDeductions());
  fill.MoneyOrZero(20, rentals.AdjustedProfit());
  fill.Money(21, property.OpPooledExpenses);
}
