// Other reliefs of the outgoings section: deductions, tax reductions and gift aid.
#pragma once

#include "engine/TTaxBase.h"

class TOthouts : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double QualifyingAnnuityPaymentsGross();
  double OtherDeductionsTotal();
  double TradeUnionDeathBenefitRelief();
  double GiftAidAndCovenantsGross();
  double DeathBenefitSchemeRelief();
  double VocationalTrainingPayments();
  double VctPlusEisSubscriptions();
  double BonusSharesRedemptionReliefDue();
  double PostCessationExpensesEtc();
};
