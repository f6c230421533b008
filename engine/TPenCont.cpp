#include "TPenCont.h"

double TPenCont::RetirementAnnuityReliefClaimed() {
  return 0;  // not built yet: reads 0
}

double TPenCont::EmployerSchemeContributionsNotDeducted() {
  return 0;  // not built yet: reads 0
}

double TPenCont::SelfEmployedPensionReliefClaimed() {
  return 0;  // not built yet: reads 0
}

double TPenCont::EmployeePensionReliefClaimed() {
  return 0;  // not built yet: reads 0
}

double TPenCont::FreeStandingAvcGross() {
  return 0;  // not built yet: reads 0
}

double TPenCont::TotalPensionRelief() {
  return 0;  // not built yet: reads 0
}
