// Partnership return: foreign income without UK tax.
#pragma once

#include "engine/TTaxBase.h"

class TPARTFOREIGNNOUKTAX : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

private:
  struct TMemos {
  } M;
};
