// Payments on account for the next year and the amount due next 31 January.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TPAY : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  bool ClaimToReducePaymentsOnAccount();
  double ReducedPaymentEntered();
  // Due after tax deducted, without what goes through a code or the student loan.
  double NetLiabilityForPayments();
  bool AboveDeMinimis();
  double LiabilityIncludingCredits();
  double TaxDeductedTestAmount();
  bool NetAtLeastTestAmount();
  bool PaymentsOnAccountDue();
  double FirstPaymentOnAccount();
  double JanuaryPaymentDue();

private:
  struct TMemos {
    TMemo<double> NetLiabilityForPayments, LiabilityIncludingCredits, TaxDeductedTestAmount,
        FirstPaymentOnAccount, JanuaryPaymentDue;
  } M;
};
