// How losses are shown and used, alike for a self-employed business, a
// partner's share of a trade and the partner's other income streams: the loss
// of a trade after overlap relief, and losses brought forward set against a
// year's profit. Nothing here is rounded.
#pragma once

#include "model/Utils.h"

namespace Losses {

// The loss in a result, as a positive figure; 0 when there is none.
inline double AllowableLoss(double result) {
  if (result >= 0) return 0;
  return -result;
}

// After a loss the farmers' averaging and change-of-basis adjustments still
// make a profit when their sum is positive, while the loss is shown too.
inline double NetProfit(double profitAfterOverlap, double laterAdjustments,
                        double profitAfterAllAdjustments) {
  if (profitAfterOverlap < 0 && laterAdjustments > 0) return laterAdjustments;
  return MaxDouble(0, profitAfterAllAdjustments);
}

// Only against a positive profit, and at most the profit.
inline double UsedAgainstProfit(double lossAvailable, double profit) {
  if (profit > 0) return MinDouble(lossAvailable, profit);
  return 0;
}

// Nothing is left to tax without a profit.
inline double ProfitAfterLosses(double profit, double lossUsed) {
  if (profit > 0) return profit - lossUsed;
  return 0;
}

// The figure entered when it is above 0, else the loss brought forward with
// the year's loss added and the loss used taken off.
inline double CarriedForward(double entered, double broughtForward, double lossOfYear,
                             double lossUsed) {
  if (entered > 0) return entered;
  return broughtForward + lossOfYear - lossUsed;
}

}  // namespace Losses
