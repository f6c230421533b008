/*
 * Hands the allowance record of one business to the shared Accounts functions that total it.
 */
#include "TCAPITAL.h"

#include "engine/AccountsTotals.h"
#include "model/SelfEmployment.h"

double TCAPITAL::TotalCapitalAllowances(const TBusiness& business) {
  return Accounts::CapitalAllowances(business.Allowance);
}

double TCAPITAL::TotalBalancingCharges(const TBusiness& business) {
  return Accounts::BalancingCharges(business.Allowance);
}
