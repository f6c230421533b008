/*
 * Builds the year's balance in a chain: the charge, less tax deducted, plus capital gains tax and
 * earlier years' adjustments, less the credits. Most steps are computed on each call; the last
 * four are held in M, so that the carry-back behind the credits is not run for each reader.
 */
#include "TSUM.h"

#include "engine/TCGTAX.h"
#include "engine/TCarryBack.h"
#include "engine/TFiscora.h"
#include "engine/TSTUDENTS.h"
#include "engine/TTOTTAX.h"
#include "engine/TTaxPaid.h"
#include "model/TTaxDocument.h"

double TSUM::EarlierYearsTaxInPAYECode() {
  return Document().OtherInformation.OtherMatters.UnpaidTaxInCode;
}

double TSUM::TaxDueInLaterYearPAYECode() {
  return Document().OtherInformation.OtherMatters.TaxDueInLaterCode;
}

double TSUM::TaxRefunded() {
  return Document().OtherInformation.AlreadyPaid.TaxRefunded;
}

double TSUM::UnpaidTaxForEarlierYears() {
  return Document().OtherInformation.OtherMatters.TaxDueEarlierYears;
}

double TSUM::OverpaidTaxForEarlierYears() {
  return Document().OtherInformation.OtherMatters.OverpaidEarlierYears;
}

double TSUM::PaymentsOnAccountMade() {
  const TTaxAlreadyPaid& paid = Document().OtherInformation.AlreadyPaid;
  return paid.FirstPaymentOnAccount + paid.SecondPaymentOnAccount;
}

bool TSUM::StudentLoanLiable() {
  return Document().OtherInformation.StudentLoanLiable == 1;
}

double TSUM::StudentLoanRepaymentEntered() {
  return Document().OtherInformation.StudentLoanRepayment;
}

bool TSUM::CollectThroughTaxCode() {
  return Document().OtherInformation.OtherMatters.CollectThroughCode == 1;
}

double TSUM::IncomeTaxAndClass4Due() {
  return Root.TOTTAX().IncomeTaxAndClass4Due();
}

// A repayment entered above 0 replaces the computed one; an entry of 0 or less falls back to the
// calculation. Without liability both are ignored.
double TSUM::StudentLoanRepaymentDue() {
  if (!StudentLoanLiable()) return 0;
  const double entered = StudentLoanRepaymentEntered();
  if (entered > 0) return entered;
  return Root.STUDENTS().StudentLoanRepaymentDue();
}

double TSUM::TotalChargeBeforeTaxDeducted() {
  return EarlierYearsTaxInPAYECode() + IncomeTaxAndClass4Due() + StudentLoanRepaymentDue();
}

double TSUM::TotalTaxDeducted() {
  return Root.TaxPaid().TotalTaxDeducted();
}

double TSUM::TaxDeductedOrCodedLater() {
  return TotalTaxDeducted() + TaxDueInLaterYearPAYECode();
}

double TSUM::TotalDueAfterTaxDeducted() {
  return TotalChargeBeforeTaxDeducted() - TaxDeductedOrCodedLater();
}

// A charge of 5,400 less 4,200 deducted or coded later leaves 1,200; capital gains tax of 500
// makes it 1,700.
double TSUM::TotalTaxDue() {
  return TotalDueAfterTaxDeducted() + Root.CGTAX().CapitalGainsTaxDue();
}

double TSUM::EarlierYearsAdjustments() {
  return TaxRefunded() + UnpaidTaxForEarlierYears();
}

double TSUM::TotalDueIncludingEarlierYears() {
  return TotalTaxDue() + EarlierYearsAdjustments();
}

double TSUM::DueAfterPaymentsOnAccount() {
  return TotalDueIncludingEarlierYears() - PaymentsOnAccountMade();
}

// Only tax still owed is coded out: an overpayment is below H3 as well, but
// coding it out would take the repayment away.
double TSUM::TaxToBeCodedOut() {
  if (!CollectThroughTaxCode()) return 0;
  const double due = DueAfterPaymentsOnAccount();
  // Both bounds are strict: with H3 at 1,000, a due of 999 is coded out whole and one of 1,000 not
  // at all.
  if (due > 0 && due < Root.Varia().H3) return due;
  return 0;
}

// The carry-back resets the engine: what is read before it is held here.
double TSUM::CreditsAgainstBalance() {
  return M.CreditsAgainstBalance.Get([&] {
    const double overpaid = OverpaidTaxForEarlierYears();
    const double paymentsMade = PaymentsOnAccountMade();
    const double reclaimed = Root.CarryBack().TaxReclaimingNow();
    return overpaid + paymentsMade + reclaimed + TaxToBeCodedOut();
  });
}

double TSUM::BalanceForYear() {
  return M.BalanceForYear.Get([&] {
    // Read into a local first because C++ does not fix which operand of a subtraction is evaluated
    // first, and the credits reset the engine.
    const double totalDue = TotalDueIncludingEarlierYears();
    return totalDue - CreditsAgainstBalance();
  });
}

double TSUM::RepaymentDue() {
  // Shares the sign of one balance with BalancingPayment: -150 gives a repayment of 150 and a
  // payment of 0, and a balance of 0 gives 0 for both.
  return M.RepaymentDue.Get([&] {
    const double balance = BalanceForYear();
    if (balance < 0) return -balance;
    // Must be 0.0: a plain 0 would give the lambda two different return types, and it would not
    // compile.
    return 0.0;
  });
}

double TSUM::BalancingPayment() {
  return M.BalancingPayment.Get([&] {
    const double balance = BalanceForYear();
    if (balance >= 0) return balance;
    return 0.0;
  });
}
