/*
 * Fills the two property pages from the document's property record and the engine's calculators,
 * with furnished holiday lettings on page 1 and other property income on page 2. The pages meet in
 * one figure, the holiday lettings profit for the year, which both ask of the same calculator.
 * Both hand their costs to Expenses, which decides between one total and separate categories.
 * There is no item list to choose from.
 */
#include "TfSA105.h"

#include "engine/Calculators.h"
#include "engine/HolidayLetsAmounts.h"
#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

#include <cmath>

namespace {

// The expense categories from box first on and, after them, the other
// expenses; a total of expenses takes the last box and the categories stay
// empty.
void Expenses(TPageFiller& fill, int first, double total, std::initializer_list<double> categories,
              double other) {
  // Five categories from box 5 make box 10 the last one. A total of 1200 then goes there alone,
  // and boxes 5 to 9 and the separate other expenses are not written.
  const int last = first + int(categories.size());
  if (total > 0) {
    fill.Money(last, total);
    return;
  }
  int box = first;
  for (const double amount : categories) fill.Money(box++, amount);
  fill.Money(last, other);
}

}  // namespace

TfSA105::TfSA105(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA105");
}

// Furnished holiday lettings.
void TfSA105::FillPage1() {
  TFiscora& e = *CalcEngine;
  THOLLETS& lets = e.HOLLETS();
  const TProperty& property = Doc.Income.Property;
  TPageFiller fill(*LayoutPage);
  fill.NoYes(0, property.WithinRentARoom == 1);
  // Yes needs the listed holiday lettings amounts to add up to more than zero. Each question takes
  // two box numbers, hence the steps 0, 2, 4.
  fill.NoYes(2, SumOfFields(property, HolidayLetsAmounts) > 0);
  fill.Money(4, lets.Income());
  Expenses(fill, 5, property.HolidayLetsExpensesTotal,
           {property.HolidayLetsRentRates, property.HolidayLetsRepairs,
            property.HolidayLetsFinanceCharges, property.HolidayLetsLegalCosts,
            property.HolidayLetsServicesCosts},
           property.HolidayLetsOtherExpenses);
  fill.Money(11, lets.TotalExpenses());
  fill.MoneyOrZero(12, lets.NetProfit());
  fill.Money(13, lets.PrivateUseProportions());
  fill.Money(14, lets.BalancingCharges());
  fill.Money(15, lets.TotalAdditions());
  fill.Money(16, lets.CapitalAllowances());
  fill.MoneyOrZero(17, lets.ProfitForYear());
  // The sign is dropped since the box stands for a loss: -300 and 300 both show as 300.
  fill.Money(18, std::fabs(lets.LossForYear()));
  fill.Money(19, property.HolidayLetsLossAgainstTotalIncome);
  fill.Money(20, property.HolidayLetsLossCarriedBack);
  fill.Money(21, property.HolidayLetsLossAgainstOtherPropertyIncome);
  fill.Text(22, NameText(Doc.PersonalDetails));
  fill.Text(23, Doc.PersonalDetails.TaxReference);
}

// Other property income.
void TfSA105::FillPage2() {
  TFiscora& e = *CalcEngine;
  TOtherRentals& rentals = e.OtherRentals();
  TPROPRTY& totals = e.PROPRTY();
  const TProperty& property = Doc.Income.Property;
  TPageFiller fill(*LayoutPage);
  fill.Money(0, e.HOLLETS().ProfitForYear());
  fill.Money(1, rentals.RentsAndOtherIncome());
  fill.Money(2, property.TaxDeducted);
  fill.Money(3, rentals.ChargeablePremiums());
  fill.Money(4, rentals.ReversePremiums());
  fill.Money(5, rentals.TotalIncome());
  // Starting from box 6, the last expense box is 11, directly before the total in box 12.
  Expenses(fill, 6, property.ExpensesTotal,
           {property.RentRates, property.Repairs, property.FinanceCharges, property.LegalCosts,
            property.ServicesCosts},
           property.OtherExpenses);
  fill.Money(12, rentals.TotalExpenses());
  fill.MoneyOrZero(13, rentals.NetProfit());
  fill.Money(14, rentals.PrivateUseAdjustment());
  fill.Money(15, rentals.BalancingCharges());
  fill.Money(16, rentals.TotalTaxAdditions());
  fill.Money(17, rentals.RentARoomExemptAmount());
  fill.Money(18, rentals.CapitalAllowances());
  fill.Money(19, rentals.WearAndTearAllowance());
  fill.Money(20, rentals.FurnishedHolidayLettingsLosses());
  fill.Money(21, rentals.TotalTaxReductions());
  // From here to box 27 the figures come from PROPRTY rather than from the other rentals
  // calculator.
  fill.MoneyOrZero(22, totals.AdjustedProfit());
  fill.Money(23, totals.AdjustedLoss());
  fill.Money(24, totals.LossBroughtForwardFromPreviousYear());
  fill.MoneyOrZero(25, totals.ProfitForYear());
  fill.Money(26, totals.LossOffsetAgainstTotalIncome());
  fill.Money(27, totals.LossToCarryForwardToFollowingYear());
  fill.Money(28, property.PooledExpenses);
  // Ticked for the value 1 only; any other value counts as no.
  fill.Tick(29, property.LetJointly == 1);
  fill.Tick(30, property.IncomeStopped == 1);
}
