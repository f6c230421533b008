// Relief for pension contributions. Retirement annuities, the self-employed's
// personal pensions and employer's scheme contributions are deducted from
// income; employee personal pensions and FSAVCs, paid net, are grossed and
// extend the basic band. Payments brought back from the next year count only
// while the carry-back switch is on, and then all personal pension payments
// brought back join the employee line.
#pragma once

#include "engine/TTaxBase.h"

class TPenCont : public TTaxBase {
public:
  using TTaxBase::TTaxBase;

  double RetirementAnnuityPaymentsMade();
  double RetirementAnnuityUsedInEarlierYears();
  double RetirementAnnuityCarriedBack();
  double RetirementAnnuityBroughtBack();
  double SelfEmployedPensionPaymentsMade();
  double SelfEmployedPensionUsedInEarlierYear();
  double SelfEmployedPensionCarriedBack();
  // Grossed by H11.
  double SelfEmployedPensionBroughtBack();
  // Paid net: grossed by F11, and the payments brought back by H11.
  double EmployeePensionPaymentsMade();
  double EmployeePensionUsedInEarlierYear();
  double EmployeePensionCarriedBack();
  double EmployeePensionBroughtBack();
  double EmployerSchemeContributionsNotDeducted();
  double FreeStandingAvcGross();
  double RetirementAnnuityBroughtBackSwitched();
  double EmployeeBroughtBackSwitched();
  double SelfEmployedBroughtBackSwitched();
  double RetirementAnnuityReliefClaimed();
  double SelfEmployedPensionReliefClaimed();
  double EmployeePensionReliefClaimed();
  double EmployeeReliefForBands();
  double BasicBandExtension();
  double ReliefDeductedFromIncome();
  double TotalPensionRelief();

private:
  // The carry-back switch: 1 while a carry-back cell runs, else 0.
  double Switch();
};
