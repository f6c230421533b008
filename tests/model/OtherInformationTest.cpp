/*
 * Checks how the other information section is read and written, in its current layout and in the
 * version 6 one. The section takes its lines in a fixed order: tax already paid, other matters,
 * the refund, then the fields of the section itself. Loading is checked field by field and saving
 * by comparing bytes, with three lines added when the input is version 6.
 */
#include "DocumentText.h"

#include "model/OtherInformation.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

class OtherInformation : public ::testing::Test {
protected:
  TFormatSettingsScope Restore;
};

}  // namespace

// The fixture's answers hold distinct values wherever they stand side by
// side, so a line read into the wrong field shows.
TEST_F(OtherInformation, EveryFieldIsReadFromItsOwnLineAndSavedBack) {
  const std::string bytes = Fixture("other-information.tax");
  TOtherInformation o;
  ASSERT_TRUE(LoadRecord(o, bytes));

  EXPECT_EQ(o.AlreadyPaid.SpareAmount, 11);
  EXPECT_EQ(o.AlreadyPaid.TaxRefunded, 120.5);
  EXPECT_EQ(o.AlreadyPaid.FirstPaymentOnAccount, 1500);
  EXPECT_EQ(o.AlreadyPaid.SecondPaymentOnAccount, 1500.25);

  const TTaxOtherMatters& m = o.OtherMatters;
  EXPECT_EQ(m.CalculateOwnTax, 0);
  EXPECT_EQ(m.UnpaidTaxInCode, 210);
  EXPECT_EQ(m.TaxDueInLaterCode, 220);
  EXPECT_EQ(m.TaxDueEarlierYears, 230);
  EXPECT_EQ(m.OverpaidEarlierYears, 240);
  EXPECT_EQ(m.FiguresNotFinal, 1);
  EXPECT_EQ(m.SpareInteger1, 5);
  // These answers are kept as the integers found in the file. 2, 3 and 4 must come through as they
  // are and not be reduced to 0 or 1.
  EXPECT_EQ(m.ClaimOtherReliefs, 2);
  EXPECT_EQ(m.NewPension, 3);
  EXPECT_EQ(m.CollectThroughCode, 4);
  EXPECT_EQ(m.AdditionalInfo,
            (TStringList{"Pension figures are estimates", "Final figures by June"}));
  EXPECT_EQ(m.TaxReliefClaimedNow, 250);
  EXPECT_EQ(m.SpareInteger2, 6);
  EXPECT_EQ(m.ExtraRelief, 260);

  const TTaxRefund& r = o.Refund;
  EXPECT_EQ(r.ClaimRepayment, 1);
  EXPECT_EQ(r.SendToYou, 0);
  EXPECT_EQ(r.SendToBank, 2);
  EXPECT_EQ(r.BankName, "Northern Bank");
  // Bank details are compared as text, so the hyphens of the sort code are part of the value.
  EXPECT_EQ(r.SortCode, "12-34-56");
  EXPECT_EQ(r.AccountNumber, "12345678");
  EXPECT_EQ(r.AccountName, "A B Smith");
  EXPECT_EQ(r.BuildingSocietyRef, "BS/99");
  EXPECT_EQ(r.NomineeName, "Peter Jones");
  EXPECT_EQ(r.SpareInteger, 7);
  EXPECT_EQ(r.AgentRefForYou, "AG-1");
  EXPECT_EQ(r.NomineeAddress, (TStringList{"3 Low Road", "York"}));
  EXPECT_EQ(r.NomineePostcode, "YO1 1AA");
  EXPECT_EQ(r.SendToNominee, 1);
  EXPECT_EQ(r.NomineeIsAgent, 0);

  // The spare amount is declared first but stored after the claim and its spare.
  EXPECT_EQ(o.ReducedPaymentOnAccount, 3100);
  EXPECT_EQ(o.ClaimToReducePOA, 1);
  EXPECT_EQ(o.SpareInteger, 8);
  EXPECT_EQ(o.SpareAmount, 99.99);
  // These last three lines are the ones a version 6 section does not have.
  EXPECT_EQ(o.StudentLoanLiable, 1);
  EXPECT_EQ(o.StudentLoanRepayment, 345);
  EXPECT_EQ(o.ClaimLossRelief, 0);

  EXPECT_EQ(SavedRecord(o), bytes);
}

TEST_F(OtherInformation, AVersion6SectionHasNoStudentLoanAndIsSavedWithIt) {
  const std::string old = Fixture("other-information-version-6.tax");
  TOtherInformation o;
  ASSERT_TRUE(LoadRecord(o, old, 6.0));  // takes its own lines, no more
  EXPECT_EQ(o.SpareAmount, 99.99);       // the last line of the older section
  // The older file has no line for these three fields, so their zeros come from the newly built
  // record.
  EXPECT_EQ(o.StudentLoanLiable, 0);
  EXPECT_EQ(o.StudentLoanRepayment, 0);
  EXPECT_EQ(o.ClaimLossRelief, 0);
  // The save always writes the current layout: the older bytes, then an integer, an amount with
  // two decimals and another integer.
  EXPECT_EQ(SavedRecord(o), old + CrLf({"0", "0.00", "0"}));
}
