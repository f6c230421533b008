/*
 * Works out the year's holiday lettings result from the property record: income less expenses,
 * plus private use and balancing charges, less capital allowances. The signed result is then split
 * into a profit and a loss, of which at most one is above zero. Nothing is kept between calls, so
 * each figure follows the document.
 */
#include "THOLLETS.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

namespace {

const TProperty& Property(const TTaxDocument& doc) {
  return doc.Income.Property;
}

constexpr double TProperty::*HolidayLetExpenses[] = {
    &TProperty::HolidayLetsRentRates,      &TProperty::HolidayLetsRepairs,
    &TProperty::HolidayLetsFinanceCharges, &TProperty::HolidayLetsLegalCosts,
    &TProperty::HolidayLetsServicesCosts,  &TProperty::HolidayLetsOtherExpenses,
};

}  // namespace

double THOLLETS::IncomeEntered() {
  return Property(Document()).HolidayLetsIncome;
}

double THOLLETS::Income() {
  return IncomeEntered();
}

double THOLLETS::TotalExpenses() {
  const TProperty& property = Property(Document());
  // A total of 0 counts as not entered, so it cannot be used to blank out the categories.
  if (property.HolidayLetsExpensesTotal > 0) return property.HolidayLetsExpensesTotal;
  return SumOfFields(property, HolidayLetExpenses);
}

double THOLLETS::PrivateUseProportions() {
  return Property(Document()).HolidayLetsPrivateUse;
}

double THOLLETS::BalancingCharges() {
  return Property(Document()).HolidayLetsBalancingCharges;
}

double THOLLETS::CapitalAllowances() {
  return Property(Document()).HolidayLetsCapitalAllowances;
}

double THOLLETS::NetProfit() {
  return Income() - TotalExpenses();
}

double THOLLETS::TotalAdditions() {
  return PrivateUseProportions() + BalancingCharges();
}

double THOLLETS::NetProfitPlusAdditions() {
  return NetProfit() + TotalAdditions();
}

double THOLLETS::ProfitOrLossForYear() {
  return NetProfitPlusAdditions() - CapitalAllowances();
}

double THOLLETS::ProfitForYear() {
  return MaxDouble(0, ProfitOrLossForYear());
}

// Income of 1,000, expenses of 1,500, additions of 100 and allowances of 200 give -600: a loss of
// 600 and a profit of 0.
double THOLLETS::LossForYear() {
  const double profitOrLoss = ProfitOrLossForYear();
  if (profitOrLoss < 0) return -profitOrLoss;
  return 0;
}
