// Partnership return: each trade's profit or loss for the statement.
#pragma once

#include "engine/TTaxBase.h"

class TPARTTRADE : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
