// Sums over the document's lists, and the carry-back switch.
#pragma once

#include "engine/TTaxBase.h"

class TTST : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double BusinessLossesAgainstOtherIncome();
  double PartnershipLossesAgainstOtherIncome();
  double PartnershipPropertyLossesAgainstOtherIncome();
  double VoidIsaTaxDeducted();
  double ForeignTaxCreditReliefOnGains();
  // Anything entered for furnished holiday lettings, or for other property.
  double HolidayLetsEntries();
  double OtherPropertyEntries();

  // 1 while a carry-back cell counts the pension payments brought back, else
  // 0. Reset leaves it alone; only TCarryBackScope changes it.
  double CarryBackSwitch = 0;
};
