// Partnership return: foreign savings and dividends with UK tax deducted.
#pragma once

#include "engine/TTaxBase.h"

class TPARTFOREIGNUKTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
