#include "TPARTCAPT.h"

#include "model/Trades.h"

double TPARTCAPT::TotalCapitalAllowances(const TTrade& trade) {
  double total = 0;
  for (const auto& kind : AssetKinds) total += trade.*kind.Allowance;
  return total;
}

double TPARTCAPT::TotalBalancingCharges(const TTrade& trade) {
  double total = 0;
  for (const auto& kind : AssetKinds) total += trade.*kind.Charge;
  return total;
}
