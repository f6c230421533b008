/*
 * Decides whether payments on account are due, sets the first one and adds it to the year's
 * balance. The net liability must reach both a fixed minimum and a fraction of the liability
 * including credits. Computed amounts are kept in memos until Reset, so changed document entries
 * need a Reset to show.
 */
#include "TPAY.h"

#include "engine/TANNUITIES.h"
#include "engine/TFiscora.h"
#include "engine/TNOTTAX.h"
#include "engine/TSUM.h"
#include "engine/TTOTTAX.h"
#include "model/TTaxDocument.h"

bool TPAY::ClaimToReducePaymentsOnAccount() {
  return Document().OtherInformation.ClaimToReducePOA == 1;
}

double TPAY::ReducedPaymentEntered() {
  return Document().OtherInformation.ReducedPaymentOnAccount;
}

double TPAY::NetLiabilityForPayments() {
  return M.NetLiabilityForPayments.Get([&] {
    TSUM& summary = Root.SUM();
    return summary.TotalDueAfterTaxDeducted() -
           (summary.TaxToBeCodedOut() + summary.StudentLoanRepaymentDue());
  });
}

// A liability exactly equal to the minimum passes.
bool TPAY::AboveDeMinimis() {
  return NetLiabilityForPayments() >= Root.Varia().H4;
}

double TPAY::LiabilityIncludingCredits() {
  return M.LiabilityIncludingCredits.Get([&] {
    TTOTTAX& liability = Root.TOTTAX();
    return liability.LifeGainsNotionalTax() + liability.NotionalTaxCredits() +
           Root.NOTTAX().NonRepayableTaxCredits() + liability.IncomeTaxAndClass4Due() +
           Root.ANNUITIES().DividendCreditOnAnnuities();
  });
}

double TPAY::TaxDeductedTestAmount() {
  return M.TaxDeductedTestAmount.Get([&] { return LiabilityIncludingCredits() * Root.Varia().C8; });
}

bool TPAY::NetAtLeastTestAmount() {
  return NetLiabilityForPayments() >= TaxDeductedTestAmount();
}

bool TPAY::PaymentsOnAccountDue() {
  return AboveDeMinimis() && NetAtLeastTestAmount();
}

// A reduced amount claimed stands even when it is more than half.
double TPAY::FirstPaymentOnAccount() {
  // With payments due and no claim, a net liability of 3,000 gives 1,500. A claim has no effect
  // when no payments are due.
  return M.FirstPaymentOnAccount.Get([&] {
    if (!PaymentsOnAccountDue()) return 0.0;
    if (ClaimToReducePaymentsOnAccount()) return ReducedPaymentEntered();
    return NetLiabilityForPayments() / 2;
  });
}

// The balance for the year may reset the engine: the first payment is read first.
double TPAY::JanuaryPaymentDue() {
  return M.JanuaryPaymentDue.Get([&] {
    // Held in a local because C++ doesn't fix the order in which the operands of + are evaluated.
    const double firstPayment = FirstPaymentOnAccount();
    return Root.SUM().BalanceForYear() + firstPayment;
  });
}
