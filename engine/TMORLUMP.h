// Ministers of religion: lump sums and compensation payments.
#pragma once

#include "engine/TTaxBase.h"

class TMORLUMP : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  // As entered.
  double FromBoxH();
  double NonApprovedSchemePayments();
  double RetirementAndDeathLumpSums();
  double OtherPayments();
  double DisabilityPayments();
  double FullForeignServiceExemption();
  double PartialForeignServiceExemption();
  double ExemptionEntered();

  // Not floored.
  double FromBoxQ();
  // Box R: other payments through their exemptions. Unlike a job's, the step
  // after the full foreign service exemption is not floored.
  double OtherPaymentsReceived();
  double OtherPaymentsLessDisability();
  double OtherPaymentsLessFullForeignService();
  double OtherPaymentsLessExemption();
  double OtherPaymentsAfterExemption();
  double OtherPaymentsLessPartialForeignService();
  double FromBoxR();
  double BoxRAndBoxH();
  // Boxes H, Q and R; unlike a job's lump sums, not floored.
  double AllBoxes();
  double TaxableLumpSums();

private:
  struct TMemos {
  } M;
};
