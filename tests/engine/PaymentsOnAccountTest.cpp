/*
 * Checks when payments on account fall due, how large the first one is and what is owed in
 * January. Each row sets a liability and the tax already deducted, plus at most one complication
 * such as a claim to reduce, an earlier payment, a student loan or coding out.
 */
#include "EngineFixture.h"

#include "engine/TPAY.h"
#include "engine/TSUM.h"

#include <gtest/gtest.h>

// The liability comes from untaxed interest alone, so no tax is deducted from
// it: 15,145 gives 2,000 (152 + 9,240 x 0.20 after 4,385 of allowance),
// 17,645 gives 2,500 and 25,145 gives 4,000. A job with no pay carries the tax
// deducted. Shipped H4 500, C8 0.20, H3 2,000.
TEST(PaymentsOnAccount, WhenTheyAreDueAndHowMuch) {
  // Entries come first, then the expected figures from Net onwards. Payments are due when the net
  // reaches both 500 and the test amount, which is 0.20 of the liability: 500 against 500 is
  // enough, 600 against 800 is not.
  struct Case {
    const char* What;
    double Interest, PayeDeducted;
    int ClaimToReduce;
    double Reduced, PaymentsMade, StudentLoan;
    int CollectThroughCode;
    double Net, TestAmount;
    bool Due;
    double First, January;
  };
  const Case cases[] = {
      {"net 499.99", 15145, 1500.01, 0, 0, 0, 0, 0, //
       499.99, 400, false, 0, 499.99},
      {"net 500", 15145, 1500, 0, 0, 0, 0, 0, //
       500, 400, true, 250, 750},
      {"net 500 with a test amount of 500", 17645, 2000, 0, 0, 0, 0, 0, //
       500, 500, true, 250, 750},
      {"net 600 with a test amount of 800", 25145, 3400, 0, 0, 0, 0, 0, //
       600, 800, false, 0, 600},
      {"a reduced amount claimed", 17645, 2000, 1, 100, 0, 0, 0, //
       500, 500, true, 100, 600},
      {"a reduced amount when none is due", 25145, 3400, 1, 100, 0, 0, 0, //
       600, 800, false, 0, 600},
      {"a reduced amount above half", 17645, 2000, 1, 400, 0, 0, 0, //
       500, 500, true, 400, 900},
      {"a reduced amount not claimed", 17645, 2000, 0, 100, 0, 0, 0, //
       500, 500, true, 250, 750},
      {"a repayment for the year", 17645, 2000, 0, 0, 800, 0, 0, //
       500, 500, true, 250, -50},
      {"the student loan is left out", 17645, 2000, 0, 0, 0, 300, 0, //
       500, 500, true, 250, 1050},
      {"tax coded out is left out", 17645, 2000, 0, 0, 0, 0, 1, //
       0, 500, false, 0, 0},
  };
  for (const auto& c : cases) {
    // A new document for each row, so no claim or loan carries over to the next.
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Doc.Income.Savings.Interest.GrossTotal = c.Interest;
    e.Job().TaxDeducted = c.PayeDeducted;
    TOtherInformation& other = e.Doc.OtherInformation;
    other.ClaimToReducePOA = c.ClaimToReduce;
    other.ReducedPaymentOnAccount = c.Reduced;
    other.AlreadyPaid.FirstPaymentOnAccount = c.PaymentsMade;
    // The flag is derived from the amount, so one column switches the loan on and sets it.
    other.StudentLoanLiable = c.StudentLoan > 0 ? 1 : 0;
    other.StudentLoanRepayment = c.StudentLoan;
    other.OtherMatters.CollectThroughCode = c.CollectThroughCode;
    // Runs after the last entry and before any figure is read; keep it between the two.
    e.Recompute();
    TPAY& pay = e.Engine.PAY();
    EXPECT_NEAR(pay.NetLiabilityForPayments(), c.Net, Penny) << c.What;
    EXPECT_NEAR(pay.TaxDeductedTestAmount(), c.TestAmount, Penny) << c.What;
    EXPECT_EQ(pay.PaymentsOnAccountDue(), c.Due) << c.What;
    // Half the net, 250, unless a reduced amount is claimed. The claim is then taken as entered,
    // even at 400, but has no effect when no payments are due.
    EXPECT_NEAR(pay.FirstPaymentOnAccount(), c.First, Penny) << c.What;
    // Net plus first payment, less payments made, plus student loan: 500 + 250 - 800 = -50 is a
    // repayment, and 500 + 250 + 300 = 1050 includes the loan.
    EXPECT_NEAR(pay.JanuaryPaymentDue(), c.January, Penny) << c.What;
  }
}
