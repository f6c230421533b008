/*
 * Splits one signed rentals result into a profit and a loss, at most one of them above zero, then
 * sets the loss brought forward against the profit. Each figure is worked out again on every call,
 * and the loss carried forward is what that set-off leaves, less the offset against total income.
 */
#include "TPROPRTY.h"

#include "engine/TFiscora.h"
#include "engine/TOtherRentals.h"
#include "model/TTaxDocument.h"
#include "model/Utils.h"

double TPROPRTY::LossBroughtForwardFromPreviousYear() {
  return Document().Income.Property.LossBroughtForward;
}

double TPROPRTY::LossOffsetAgainstTotalIncome() {
  return Document().Income.Property.LossAgainstTotalIncome;
}

double TPROPRTY::OtherRentalsAdjustedProfitOrLoss() {
  return Root.OtherRentals().AdjustedProfitOrLoss();
}

double TPROPRTY::AdjustedProfit() {
  const double profitOrLoss = OtherRentalsAdjustedProfitOrLoss();
  if (profitOrLoss >= 0) return profitOrLoss;
  return 0;
}

double TPROPRTY::AdjustedLoss() {
  const double profitOrLoss = OtherRentalsAdjustedProfitOrLoss();
  if (profitOrLoss < 0) return -profitOrLoss;
  return 0;
}

double TPROPRTY::LossBroughtForward() {
  return LossBroughtForwardFromPreviousYear();
}

double TPROPRTY::ProfitForYear() {
  return MaxDouble(0, AdjustedProfit() - LossBroughtForward());
}

double TPROPRTY::LossToCarryForwardToFollowingYear() {
  // The test is strict so that a loss year with nothing brought forward (0 against 0) still
  // reaches the sum below. With 5,000 brought forward and a 3,000 profit, 2,000 less the offset
  // goes on.
  if (LossBroughtForward() < AdjustedProfit()) return 0;
  return LossBroughtForward() - AdjustedProfit() - LossOffsetAgainstTotalIncome() + AdjustedLoss();
}
