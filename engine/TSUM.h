// The self-assessment summary: the charge, the tax due after tax deducted, the
// balance for the year after payments on account, and the repayment or
// balancing payment.
#pragma once

#include "engine/TMemo.h"
#include "engine/TTaxBase.h"

class TSUM : public TTaxBase {
public:
  using TTaxBase::TTaxBase;
  void Reset() noexcept override { M = {}; }

  double EarlierYearsTaxInPAYECode();
  double TaxDueInLaterYearPAYECode();
  double TaxRefunded();
  double UnpaidTaxForEarlierYears();
  double OverpaidTaxForEarlierYears();
  double PaymentsOnAccountMade();
  bool StudentLoanLiable();
  double StudentLoanRepaymentEntered();
  bool CollectThroughTaxCode();
  double IncomeTaxAndClass4Due();
  double StudentLoanRepaymentDue();
  double TotalChargeBeforeTaxDeducted();
  double TotalTaxDeducted();
  double TaxDeductedOrCodedLater();
  double TotalDueAfterTaxDeducted();
  double TotalTaxDue();
  double EarlierYearsAdjustments();
  double TotalDueIncludingEarlierYears();
  double DueAfterPaymentsOnAccount();
  // A small underpayment the taxpayer asked to pay through next year's code.
  double TaxToBeCodedOut();
  // Runs the carry-back, which resets the whole engine twice.
  double CreditsAgainstBalance();
  // Negative for a repayment.
  double BalanceForYear();
  double RepaymentDue();
  double BalancingPayment();

private:
  struct TMemos {
    TMemo<double> CreditsAgainstBalance, BalanceForYear, RepaymentDue, BalancingPayment;
  } M;
};
