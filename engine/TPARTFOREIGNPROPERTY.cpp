/*
 * Works out the profit or loss of each overseas let property and then the totals for the whole
 * partnership return. Rents less expenses give net rents, and additions and deductions turn these
 * into the computed profit, which is replaced by 0 when the property is unremittable. The
 * per-property methods read only the record passed in, while the totals walk the property list of
 * the document and call those methods for each entry. No result is kept in the object, so a total
 * reflects the document as it stands at the call.
 */
#include "TPARTFOREIGNPROPERTY.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

#include <functional>

namespace {

const TPForeignPropertyList& Properties(const TTaxDocument& doc) {
  return doc.Partnership.Foreign.Properties;
}

constexpr double TPForeignProperty::*PropertyExpenses[] = {
    &TPForeignProperty::ForPropRentRates,      &TPForeignProperty::ForPropRepairs,
    &TPForeignProperty::ForPropFinanceCharges, &TPForeignProperty::ForPropLegalCosts,
    &TPForeignProperty::ForPropCostServices,   &TPForeignProperty::ForPropOtherExpenses,
};

}  // namespace

double TPARTFOREIGNPROPERTY::TotalRents(const TPForeignProperty& property) {
  return property.ForPropTotalRents;
}

double TPARTFOREIGNPROPERTY::GrossIncome(const TPForeignProperty& property) {
  return TotalRents(property);
}

double TPARTFOREIGNPROPERTY::TotalExpenses(const TPForeignProperty& property) {
  return SumOfFields(property, PropertyExpenses);
}

double TPARTFOREIGNPROPERTY::NetRents(const TPForeignProperty& property) {
  return GrossIncome(property) - TotalExpenses(property);
}

double TPARTFOREIGNPROPERTY::PrivateUse(const TPForeignProperty& property) {
  return property.ForPropPrivateUse;
}

double TPARTFOREIGNPROPERTY::BalancingCharges(const TPForeignProperty& property) {
  return property.ForPropBalancingCharges;
}

double TPARTFOREIGNPROPERTY::TotalAdditions(const TPForeignProperty& property) {
  return PrivateUse(property) + BalancingCharges(property);
}

double TPARTFOREIGNPROPERTY::CapitalAllowances(const TPForeignProperty& property) {
  return property.ForPropCapitalAllowances;
}

double TPARTFOREIGNPROPERTY::WearAndTear(const TPForeignProperty& property) {
  return property.ForPropWearTear;
}

double TPARTFOREIGNPROPERTY::TotalDeductions(const TPForeignProperty& property) {
  return CapitalAllowances(property) + WearAndTear(property);
}

double TPARTFOREIGNPROPERTY::ComputedProfit(const TPForeignProperty& property) {
  return NetRents(property) + TotalAdditions(property) - TotalDeductions(property);
}

bool TPARTFOREIGNPROPERTY::IsUnremittable(const TPForeignProperty& property) {
  return property.ForPropUnremittable == 1;
}

// Profit, Loss and TaxableProfit all go through here, so this one check takes an unremittable
// property out of each of them, its losses included.
double TPARTFOREIGNPROPERTY::AdjustedProfit(const TPForeignProperty& property) {
  if (IsUnremittable(property)) return 0;
  return ComputedProfit(property);
}

double TPARTFOREIGNPROPERTY::Profit(const TPForeignProperty& property) {
  return MaxDouble(0, AdjustedProfit(property));
}

double TPARTFOREIGNPROPERTY::Loss(const TPForeignProperty& property) {
  return MinDouble(0, AdjustedProfit(property));
}

double TPARTFOREIGNPROPERTY::CurrentYearLosses(const TPForeignProperty& property) {
  return property.CurrentYearLosses;
}

double TPARTFOREIGNPROPERTY::TaxableProfit(const TPForeignProperty& property) {
  // Losses beyond the profit are dropped: 1,000 of profit with 1,200 of losses gives 0, and the
  // other 200 does not reach another property.
  return MaxDouble(0, AdjustedProfit(property) - CurrentYearLosses(property));
}

double TPARTFOREIGNPROPERTY::ForeignTax(const TPForeignProperty& property) {
  return property.ForPropForeignTax;
}

double TPARTFOREIGNPROPERTY::TotalTaxableProfit() {
  return SumOver(Properties(Document()),
                 std::bind_front(&TPARTFOREIGNPROPERTY::TaxableProfit, this));
}

double TPARTFOREIGNPROPERTY::TotalAdjustedProfit() {
  return SumOver(Properties(Document()),
                 std::bind_front(&TPARTFOREIGNPROPERTY::AdjustedProfit, this));
}

// The floor comes after the sum. Properties at 500 and -300 give 200 here, while
// TotalTaxableProfit floors each one first and gives 500 when no current-year losses are entered.
double TPARTFOREIGNPROPERTY::TotalProfit() {
  return MaxDouble(0, TotalAdjustedProfit());
}

// Turns the sign round, unlike the per-property Loss, which stays negative.
double TPARTFOREIGNPROPERTY::TotalLoss() {
  const double total = TotalAdjustedProfit();
  if (total < 0) return -total;
  return 0;
}

double TPARTFOREIGNPROPERTY::TotalForeignTax() {
  return SumOver(Properties(Document()), std::bind_front(&TPARTFOREIGNPROPERTY::ForeignTax, this));
}
