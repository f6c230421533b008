// Whether the widow's bereavement allowance is due: widowed at the start of
// the year by a death in the year before it.
#pragma once

#include "engine/TTaxBase.h"
#include "platform/core/DateTime.h"

class TWba : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // 0 when missing or not a date.
  TDate HusbandsDateOfDeath();
  bool WidowedAtStartOfYear();
  // Asks nothing about the claim box or the taxpayer's sex.
  bool IsWidowsBereavementDue();
};
