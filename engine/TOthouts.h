// Other reliefs of the outgoings section: deductions from total income,
// reliefs given as reductions of tax, and the gift aid and covenants that
// widen the basic-rate band.
#pragma once

#include "engine/TTaxBase.h"

class TOthouts : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  // The amounts as entered.
  double TradeUnionPayments();
  double GiftAidPayments();
  double CovenantPayments();
  double EisSubscriptions();
  double VctSubscriptions();
  double PostCessationExpenses();
  double DiscountedSecuritiesLosses();
  double QualifyingAnnuityPayments();
  double VocationalTrainingPaid();
  double DeathBenefitSchemePayments();
  double QualifyingDistributionsOnRedemption();

  // Half of the trade union and friendly society death-benefit payments.
  double TradeUnionDeathBenefitRelief();
  double GiftAidAndCovenants();
  double GiftAidAndCovenantsGross();
  double VctPlusEisSubscriptions();
  double PostCessationExpensesEtc();
  // With the losses of the income and gains sections set against income.
  double OtherDeductionsTotal();
  double VocationalTrainingPayments();
  double QualifyingAnnuityPaymentsGross();
  double DeathBenefitSchemeRelief();
  double NonQualifyingDividendsAtUpperRate();
  double BonusSharesReliefLimit();
  double BonusSharesRedemptionReliefDue();
};
