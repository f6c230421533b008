// Partnership return: each trade's profit or loss for the statement.
#pragma once

#include "engine/TTaxBase.h"

class TTrade;

class TPARTTRADE : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double NetResult(const TTrade& trade);
  double NetProfit(const TTrade& trade);
  // Zero or negative: a loss keeps its sign.
  double NetLoss(const TTrade& trade);

private:
  struct TMemos {
  } M;
};
