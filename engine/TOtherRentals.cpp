/*
 * Works out the property result for the year in steps: income, less expenses, plus tax additions,
 * less tax reductions. The inputs are entries of the document's property section, except the
 * holiday lettings profit, which another calculator supplies through Root. Nothing is stored
 * between calls and no step has a floor, so a loss comes out as a negative figure.
 */
#include "TOtherRentals.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/THOLLETS.h"
#include "model/TTaxDocument.h"

namespace {

const TProperty& Property(const TTaxDocument& doc) {
  return doc.Income.Property;
}

// TotalExpenses adds up exactly the fields listed here, so a new expense category must be added to
// this list to count.
constexpr double TProperty::*OtherPropertyExpenses[] = {
    &TProperty::RentRates,  &TProperty::Repairs,       &TProperty::FinanceCharges,
    &TProperty::LegalCosts, &TProperty::ServicesCosts, &TProperty::OtherExpenses,
};

}  // namespace

double TOtherRentals::RentsAndOtherIncome() {
  return Property(Document()).RentsAndOtherIncome;
}

double TOtherRentals::ChargeablePremiums() {
  return Property(Document()).ChargeablePremiums;
}

double TOtherRentals::ReversePremiums() {
  return Property(Document()).ReversePremiums;
}

double TOtherRentals::TotalExpenses() {
  const TProperty& property = Property(Document());
  // An entered total replaces the categories and is not compared with them: 900 entered against
  // categories of 1,000 gives 900.
  if (property.ExpensesTotal > 0) return property.ExpensesTotal;
  return SumOfFields(property, OtherPropertyExpenses);
}

double TOtherRentals::PrivateUseAdjustment() {
  return Property(Document()).PrivateUse;
}

double TOtherRentals::BalancingCharges() {
  return Property(Document()).BalancingCharges;
}

double TOtherRentals::RentARoomExemptAmount() {
  return Property(Document()).RentARoomExempt;
}

double TOtherRentals::CapitalAllowances() {
  return Property(Document()).CapitalAllowances;
}

double TOtherRentals::WearAndTearAllowance() {
  return Property(Document()).WearAndTear;
}

double TOtherRentals::FurnishedHolidayLettingsLosses() {
  return Property(Document()).HolidayLetsLossAgainstOtherPropertyIncome;
}

double TOtherRentals::HolidayLettingsProfit() {
  return Root.HOLLETS().ProfitForYear();
}

double TOtherRentals::RentsAndHolidayLettings() {
  return RentsAndOtherIncome() + HolidayLettingsProfit();
}

double TOtherRentals::TotalIncome() {
  return RentsAndHolidayLettings() + ChargeablePremiums() + ReversePremiums();
}

double TOtherRentals::NetProfit() {
  return TotalIncome() - TotalExpenses();
}

double TOtherRentals::TotalTaxAdditions() {
  return PrivateUseAdjustment() + BalancingCharges();
}

double TOtherRentals::TotalTaxReductions() {
  return RentARoomExemptAmount() + CapitalAllowances() + WearAndTearAllowance() +
         FurnishedHolidayLettingsLosses();
}

// Income of 10,000, expenses of 4,000, additions of 500 and reductions of 7,000 give -500.
double TOtherRentals::AdjustedProfitOrLoss() {
  return NetProfit() + TotalTaxAdditions() - TotalTaxReductions();
}
