// The married couple's allowance divided between husband and wife by the
// allocation chosen on the taxpayer's own return. The same choice means
// different things to a husband and to a wife, so both shares are worked out
// and the restricted-rate reliefs take the one that is the taxpayer's.
#pragma once

#include "engine/TTaxBase.h"

class TMarrAll : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  bool AllToYou();
  bool AllToSpouse();
  bool DividedEqually();
  double FullAllowance();
  double MinimumAmountDue();
  // Months married / 12 in the year of marriage, else 1.
  double YearFraction();
  double MinimumYearFraction();
  double HusbandKeepsAll();
  double WifeTakesMinimum();
  double HusbandAfterMinimumToWife();
  double HusbandAfterHalfToWife();
  double WifeHalfShare();
  double HusbandsShare();
  double WifesShare();
};
