/*
 * Reads one trade's expense figures, mostly through the shared Accounts helpers, and stores
 * nothing.
 */
#include "TPARTEXP.h"

#include "engine/AccountsTotals.h"
#include "model/Trades.h"

double TPARTEXP::ShortAccountsExpenses(const TTrade& trade) {
  return trade.ShortAccountsExpenses;
}

double TPARTEXP::DirectCosts(const TTrade& trade) {
  return Accounts::DirectCosts(trade);
}

// Gives the same figure as OverheadExpenses; a caller wanting direct costs as well must add
// DirectCosts itself.
double TPARTEXP::TotalExpenses(const TTrade& trade) {
  return OverheadExpenses(trade);
}

double TPARTEXP::TotalDisallowableExpenses(const TTrade& trade) {
  return Accounts::DisallowableExpenses(trade);
}

double TPARTEXP::OverheadExpenses(const TTrade& trade) {
  return Accounts::Overheads(trade);
}

double TPARTEXP::TotalItemisedExpenses(const TTrade& trade) {
  return Accounts::ItemisedExpenses(trade);
}
