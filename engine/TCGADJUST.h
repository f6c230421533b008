// Band room left for gains: on the top-sliced income when top-slicing relief
// applies, else what the income tax bands left after the income.
#pragma once

#include "engine/TTaxBase.h"

class TCGADJUST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double TopSlicedIncome();
  double IncomeForGainsBands();
  double StartingBandLeft();
  double StartingBandUsed();
  double BandTopAfterStarting();
  double IncomeAgainstBasicBand();
  double BasicBandLeft();

  double StartingBandLeftAfterIncome();
  double BasicBandLeftAfterIncome();
};
