#include "TPARTEXP.h"

#include "model/Trades.h"

#include <span>

namespace {

using TCategories = std::span<const TExpenseCategory>;

constexpr TCategories AllCategories{ExpenseCategories};
constexpr TCategories DirectCostCategoryList = AllCategories.first(DirectCostCategories);
constexpr TCategories OverheadCategoryList = AllCategories.subspan(DirectCostCategories);

double SumOfTotals(const TTrade& trade, TCategories categories) {
  double total = 0;
  for (const auto& category : categories) total += trade.*category.Total;
  return total;
}

}  // namespace

double TPARTEXP::ShortAccountsExpenses(const TTrade& trade) {
  return trade.ShortAccountsExpenses;
}

double TPARTEXP::DirectCosts(const TTrade& trade) {
  return SumOfTotals(trade, DirectCostCategoryList);
}

double TPARTEXP::TotalExpenses(const TTrade& trade) {
  return OverheadExpenses(trade);
}

double TPARTEXP::TotalDisallowableExpenses(const TTrade& trade) {
  double total = 0;
  for (const auto& category : ExpenseCategories) total += trade.*category.Disallowable;
  return total;
}

double TPARTEXP::OverheadExpenses(const TTrade& trade) {
  return SumOfTotals(trade, OverheadCategoryList);
}

double TPARTEXP::TotalItemisedExpenses(const TTrade& trade) {
  return SumOfTotals(trade, AllCategories);
}
