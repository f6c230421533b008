/*
 * Hands a partnership trade to the shared Accounts helpers, adding no adjustment of its own.
 */
#include "TPARTCAPT.h"

#include "engine/AccountsTotals.h"
#include "model/Trades.h"

double TPARTCAPT::TotalCapitalAllowances(const TTrade& trade) {
  return Accounts::CapitalAllowances(trade);
}

double TPARTCAPT::TotalBalancingCharges(const TTrade& trade) {
  return Accounts::BalancingCharges(trade);
}
