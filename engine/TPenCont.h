// Relief for pension contributions.
#pragma once

#include "engine/TTaxBase.h"

class TPenCont : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  double RetirementAnnuityReliefClaimed();
  double EmployerSchemeContributionsNotDeducted();
  double SelfEmployedPensionReliefClaimed();
  double EmployeePensionReliefClaimed();
  double FreeStandingAvcGross();
  double TotalPensionRelief();
};
