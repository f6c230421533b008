// The tax effect of the pension payments brought back from the next year: the
// total tax due worked out with the carry-back switch off, then on. Every cell
// resets the whole engine, so a reader keeps what it read before in locals.
#pragma once

#include "engine/TTaxBase.h"

class TCarryBack : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TotalWithoutCarryBack();
  double TotalWithCarryBack();
  double CarryBackEffect();
  // The effect with the relief for next year's payments claimed now.
  double TaxReclaimingNow();
};
