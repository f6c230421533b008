/*
 * Splits a trade's signed tax result into a profit and a loss, so at most one of the two is
 * nonzero.
 */
#include "TPARTTRADE.h"

#include "engine/TFiscora.h"
#include "engine/TPARTTURN.h"

double TPARTTRADE::NetResult(const TTrade& trade) {
  return Root.PARTTURN().NetProfitForTaxPurposes(trade);
}

double TPARTTRADE::NetProfit(const TTrade& trade) {
  const double result = NetResult(trade);
  if (result >= 0) return result;
  return 0;
}

double TPARTTRADE::NetLoss(const TTrade& trade) {
  const double result = NetResult(trade);
  if (result <= 0) return result;
  return 0;
}
