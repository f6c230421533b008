/*
 * Totals the expenses of one business from its income record, through the shared Accounts
 * functions.
 */
#include "TBUSEXP.h"

#include "engine/AccountsTotals.h"
#include "model/SelfEmployment.h"

double TBUSEXP::DirectCosts(const TBusiness& business) {
  return Accounts::DirectCosts(business.Income);
}

double TBUSEXP::TotalExpenses(const TBusiness& business) {
  return Accounts::Overheads(business.Income);
}

double TBUSEXP::TotalDisallowableExpenses(const TBusiness& business) {
  return Accounts::DisallowableExpenses(business.Income);
}

// A short-accounts total replaces the itemised figures and is not added to them: 3,000 there gives
// 3,000 whatever the items say. Disallowable parts are not taken off it.
double TBUSEXP::AllowableExpenses(const TBusiness& business) {
  const double shortAccounts = ShortAccountsExpenses(business);
  if (shortAccounts > 0) return shortAccounts;
  return DirectCosts(business) + TotalExpenses(business) - TotalDisallowableExpenses(business);
}

double TBUSEXP::ShortAccountsExpenses(const TBusiness& business) {
  return business.Income.ShortAccountsExpenses;
}

double TBUSEXP::TotalItemisedExpenses(const TBusiness& business) {
  return Accounts::ItemisedExpenses(business.Income);
}
