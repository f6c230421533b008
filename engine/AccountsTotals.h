// Totals of the expense table and the capital allowances that a self-employed
// business and a partnership trade both keep.
#pragma once

#include "model/BusinessAccounts.h"

#include <span>

namespace Accounts {

using TCategories = std::span<const TExpenseCategory>;

inline constexpr TCategories AllCategories{ExpenseCategories};
inline constexpr TCategories DirectCostCategoryList = AllCategories.first(DirectCostCategories);
inline constexpr TCategories OverheadCategoryList = AllCategories.subspan(DirectCostCategories);

inline double SumOfTotals(const TExpenseTable& table, TCategories categories) {
  double total = 0;
  for (const auto& category : categories) total += table.*category.Total;
  return total;
}

// Cost of sales, subcontractor costs and other direct costs.
inline double DirectCosts(const TExpenseTable& table) {
  return SumOfTotals(table, DirectCostCategoryList);
}

inline double Overheads(const TExpenseTable& table) {
  return SumOfTotals(table, OverheadCategoryList);
}

// Above 0 when full accounts were given.
inline double ItemisedExpenses(const TExpenseTable& table) {
  return SumOfTotals(table, AllCategories);
}

inline double DisallowableExpenses(const TExpenseTable& table) {
  double total = 0;
  for (const auto& category : ExpenseCategories) total += table.*category.Disallowable;
  return total;
}

// The four kinds added up here: a stored total may be stale.
inline double CapitalAllowances(const TCapitalAllowances& allowances) {
  double total = 0;
  for (const auto& kind : AssetKinds) total += allowances.*kind.Allowance;
  return total;
}

inline double BalancingCharges(const TCapitalAllowances& allowances) {
  double total = 0;
  for (const auto& kind : AssetKinds) total += allowances.*kind.Charge;
  return total;
}

}  // namespace Accounts
