/*
 * Checks the student loan repayment worked out from earnings and taxed interest, and then which
 * figure the summary shows. Each case builds its own engine and document, fills it and calls
 * Recompute before asking.
 */
#include "EngineFixture.h"

#include "engine/TSTUDENTS.h"
#include "engine/TSUM.h"

#include <gtest/gtest.h>

// Shipped B92 2,000, B93 10,000, B94 0.09.
TEST(StudentLoan, TheRepaymentDue) {
  struct Case {
    const char* What;
    double Pay, TaxedInterest, Deducted, SecondJobPay, SecondJobExpenses;
    double Repayment;
  };
  // Pay of 20,000 gives (20,000 - 10,000) x 0.09 = 900. One penny of interest above 2,000 brings
  // in the whole of it, 12,000.01 x 0.09, cut to 1,080. The deduction comes off before the pounds
  // are cut: 900 - 100.50 = 799.50 becomes 799.
  const Case cases[] = {
      {"earnings alone", 20000, 0, 0, 0, 0, 900},
      {"interest of B92 does not count", 20000, 2000, 0, 0, 0, 900},
      {"interest above B92 counts in full", 20000, 2000.01, 0, 0, 0, 1080},
      {"more already deducted than due", 20000, 0, 950, 0, 0, 0},
      {"truncated to whole pounds", 20000, 0, 100.50, 0, 0, 799},
      {"a job's expenses reduce only that job", 20000, 0, 0, 100, 500, 900},
      {"below the threshold", 9000, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Job().TaxablePay = c.Pay;
    e.Job().StudentLoanDeductions = c.Deducted;
    AddTaxedInterest(e.Doc, c.TaxedInterest);
    if (c.SecondJobPay != 0) {
      TJob& second = e.AddJob();
      second.TaxablePay = c.SecondJobPay;
      // Expenses of 500 against pay of 100 leave this job at 0; carrying the -400 to the first job
      // would give 864.
      second.Expenses.ProfessionalFeesClaimed = c.SecondJobExpenses;
    }
    e.Recompute();
    EXPECT_EQ(e.Engine.STUDENTS().StudentLoanRepaymentDue(), c.Repayment) << c.What;
  }
}

TEST(StudentLoan, TheSummaryTakesTheAmountEnteredWhenRepaymentsAreDue) {
  struct Case {
    const char* What;
    int Liable;
    double Entered, Due;
  };
  // An entered amount replaces the calculated 900, but without liability even the 250 entered
  // counts for nothing.
  const Case cases[] = {
      {"an amount entered", 1, 250, 250},
      {"none entered: worked out", 1, 0, 900},
      {"not liable", 0, 250, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Job().TaxablePay = 20000;
    e.Doc.OtherInformation.StudentLoanLiable = c.Liable;
    e.Doc.OtherInformation.StudentLoanRepayment = c.Entered;
    e.Recompute();
    EXPECT_EQ(e.Engine.SUM().StudentLoanRepaymentDue(), c.Due) << c.What;
  }
}
