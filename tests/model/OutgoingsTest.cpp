/*
 * Exercises loading and saving of the outgoings sections by comparing text with fields and then
 * text with text. Stored lines go through LoadRecord into a model object, its fields are checked,
 * and SavedRecord turns the object back into lines that must match byte for byte. Where the two
 * texts are meant to differ, as with an older section or dropped annuity lenders, the expected
 * output is built separately. Whole sections come from fixture files, while small records are put
 * together with CrLf so that the order of their lines is visible in the test.
 */
#include "DocumentText.h"

#include "model/Outgoings.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Outgoings : public ::testing::Test {
protected:
  // The test framework builds a new fixture for each test, so this object lives from before the
  // test body until after it, even when a failed ASSERT returns early.
  TFormatSettingsScope Restore;
};

// One lender as its stored lines. InterestPaid is text because the tests compare exact output,
// where "99.00" and "99" would differ.
struct TLenderLines {
  std::string Name;
  int AnnuityLoan;
  std::string InterestPaid;
};

// A mortgage record with these lenders.
std::string MortgageLines(const std::vector<TLenderLines>& lenders) {
  // The lender count comes from the vector, so it agrees with the blocks that follow. The fixed
  // "2" is read as MortgageChoice.
  std::string text = CrLf({"[Mortgages]", "2", std::to_string(lenders.size())});
  for (const auto& l : lenders)
    text += CrLf({"[Lender]", l.Name, std::to_string(l.AnnuityLoan), l.InterestPaid});
  // These two lines follow the last lender and are read as SpareAmount and
  // AnnuityMortgageInterest. A test that fills a mortgage by hand has to use the same values to
  // match this text.
  return text + CrLf({"12.34", "456.78"});
}

}  // namespace

// The fixture's values differ wherever they stand side by side, so a line
// read into the wrong field shows.
TEST_F(Outgoings, EveryFieldIsReadFromItsOwnLineAndSavedBack) {
  const std::string bytes = Fixture("outgoings.tax");
  TOutgoings o;
  ASSERT_TRUE(LoadRecord(o, bytes));

  const TOutMortgage& mortgage = o.Mortgage;
  EXPECT_EQ(mortgage.MortgageChoice, 3);
  // The counts are asserted rather than expected, because the lines below index into the lists and
  // must not run on a shorter one.
  ASSERT_EQ(mortgage.Lenders.Count(), 2);
  EXPECT_EQ(mortgage.Lenders[0].Name, "First Home Building Society");
  EXPECT_EQ(mortgage.Lenders[0].InterestPaid, 2150.4);
  EXPECT_EQ(mortgage.Lenders[1].Name, "Town and County Bank");
  EXPECT_EQ(mortgage.SpareAmount, 12.34);
  EXPECT_EQ(mortgage.AnnuityMortgageInterest, 456.78);

  ASSERT_EQ(o.Loans.Count(), 2);
  EXPECT_EQ(o.Loans.CurrentIndex, 0);
  EXPECT_EQ(o.Loans[0].Name, "Acme Finance");
  EXPECT_EQ(o.Loans[0].Purpose, "Buying a partnership share");
  EXPECT_EQ(o.Loans[0].InterestPaid, 820.5);
  EXPECT_EQ(o.Loans[1].InterestPaid, 99.1);
  EXPECT_EQ(o.Loans.TotalInterest, 1000);  // as stored, not the loans' sum

  const TOutPension& p = o.Pension;
  EXPECT_EQ(p.RAPaymentsMade, 1001);
  EXPECT_EQ(p.RABroughtBack, 1004);
  ASSERT_EQ(p.SEPensions.Count(), 2);
  EXPECT_EQ(p.SEPensions[1].Provider, "Safe Pensions");
  EXPECT_EQ(p.SEPensions[1].Reference, "PP/2");
  EXPECT_EQ(p.SEPensions[1].Payments, 600);
  EXPECT_EQ(p.SEPaymentsMade, 2001);
  EXPECT_EQ(p.SEBroughtBack, 2004);
  ASSERT_EQ(p.EmployeePensions.Count(), 1);
  EXPECT_EQ(p.EmployeePensions[0].Provider, "Work Pensions");
  EXPECT_EQ(p.EmployeePaymentsMade, 3001);
  EXPECT_EQ(p.EmployeeBroughtBack, 3004);
  EXPECT_EQ(p.EmployerSchemeNotDeducted, 3005);
  EXPECT_EQ(p.FsavcNetPaid, 3006);

  ASSERT_EQ(o.Maintenance.Items.Count(), 2);
  const TOutMaintenanceItem& m = o.Maintenance.Items[0];
  EXPECT_EQ(m.OptedForNewRules, 1);
  EXPECT_EQ(m.CurrentOrderDate, "01/06/1995");
  EXPECT_EQ(m.PreviousOrderDate, "15/03/1987");
  EXPECT_EQ(m.SpareAmount1, 11);
  EXPECT_EQ(m.Recipient, "Jane Smith");
  EXPECT_EQ(m.ExSpouseRemarried, 2);
  EXPECT_EQ(m.SpareDate, "02/02/1990");
  EXPECT_EQ(m.NewRulesToExSpouse, 4001);
  EXPECT_EQ(m.SpareAmount2, 12);
  EXPECT_EQ(m.NewRulesToDSS, 4002);
  EXPECT_EQ(m.OldRulesToExSpouse, 4003);
  EXPECT_EQ(m.OldRulesToChildren, 4004);
  EXPECT_EQ(m.SpareAmount3, 13);
  EXPECT_EQ(m.BaseYearToExSpouse, 4005);
  EXPECT_EQ(m.BaseYearToChildren, 4006);
  EXPECT_EQ(m.SpareAmount4, 14);
  // A date that was not given is held as blanks around the two slashes, not as an empty string.
  EXPECT_EQ(o.Maintenance.Items[1].CurrentOrderDate, "  /  /    ");

  const TOutOther& r = o.Other;
  ASSERT_EQ(r.Covenants.Count(), 2);
  EXPECT_EQ(r.Covenants[0].SpareFlag, 3);
  EXPECT_EQ(r.Covenants[0].Name, "Save the Owls");
  EXPECT_EQ(r.Covenants[0].Amount, 120);
  EXPECT_EQ(r.Covenants[1].Name, "Lifeboat Friends");
  EXPECT_EQ(r.GiftAidDonations[0].SpareFlag, 4);
  EXPECT_EQ(r.GiftAidDonations[0].Name, "Famine Relief Fund");
  EXPECT_EQ(r.VocationalTraining[0].SpareFlag, 5);
  EXPECT_EQ(r.VocationalTraining[0].Amount, 330);
  EXPECT_EQ(r.VentureCapitalTrusts.ClaimedRelief, 1);
  const TOutVentureCapitalTrustList& trusts = r.VentureCapitalTrusts.Trusts;
  ASSERT_EQ(trusts.Count(), 2);
  EXPECT_EQ(trusts[0].SpareFlag, 6);
  EXPECT_EQ(trusts[0].Name, "Northern VCT plc");
  EXPECT_EQ(trusts[0].IssueDate, "01/12/2000");
  EXPECT_EQ(trusts[0].Amount, 5000);
  EXPECT_EQ(trusts[1].IssueDate, "  /  /    ");
  EXPECT_EQ(r.PostCessationExpenses, 5001);
  EXPECT_EQ(r.DiscountedSecuritiesLosses, 5002);
  EXPECT_EQ(r.DeathBenefitSubscriptions, 5003);
  EXPECT_EQ(r.EisSubscriptions, 5004);
  EXPECT_EQ(r.CovenantPayments, 200);
  EXPECT_EQ(r.GiftAidPayments, 250);
  EXPECT_EQ(r.VctSubscriptions, 7500);
  EXPECT_EQ(r.VocationalTrainingPayments, 330);
  EXPECT_EQ(r.GiftsOfInvestments, 6001);
  EXPECT_EQ(r.MaintenancePayments, 6002);
  EXPECT_EQ(r.QualifyingAnnuities, 6003);
  EXPECT_EQ(r.BonusShareRedemptionRelief, 6004);
  EXPECT_EQ(r.CompulsoryDeathBenefitPayments, 6005);

  // The byte comparison also covers fields with no check of their own above, such as the second
  // lender's interest, and it catches lines saved in the wrong order or number format.
  EXPECT_EQ(SavedRecord(o), bytes);
}

TEST_F(Outgoings, AVersion6SectionHasNoNewerReliefsAndIsSavedWithThem) {
  const std::string old = Fixture("outgoings-version-6.tax");
  TOutgoings o;
  ASSERT_TRUE(LoadRecord(o, old, 6.0));  // takes its own lines, no more
  const TOutOther& r = o.Other;
  EXPECT_EQ(r.VocationalTrainingPayments, 75);  // the last line of the older section
  // The older section has no lines for these five amounts, so they must stay at zero after the
  // load.
  for (double amount : {r.GiftsOfInvestments, r.MaintenancePayments, r.QualifyingAnnuities,
                        r.BonusShareRedemptionRelief, r.CompulsoryDeathBenefitPayments})
    EXPECT_EQ(amount, 0);
  // Saving does not keep the older layout. The five newer amounts are the last lines of the
  // record, so the result is the old text with five zero lines added at its end.
  EXPECT_EQ(SavedRecord(o), old + CrLf({"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

// Loans to buy an annuity no longer count as mortgage interest: a load drops
// them. A mortgage left without lenders gets one blank lender, so that the
// file it is saved to can be read again.
TEST_F(Outgoings, ALoadDropsTheLendersOfAnnuityLoans) {
  // Read holds the lenders in the stored text, and Kept those expected once it has been loaded and
  // saved again. Lenders that stay keep their order: A, B, C, D with flags 0, 2, 0, 1 becomes A,
  // C.
  struct Case {
    std::vector<TLenderLines> Read;
    std::vector<TLenderLines> Kept;
  };
  // Stands for the lender put in when all the others were dropped, so the saved count is 1 and not
  // 0.
  const TLenderLines blank{"", 0, "0.00"};
  const Case cases[] = {
      {{{"Annuity Lender", 1, "99.00"}, {"Home Lender", 0, "2150.40"}},
       {{"Home Lender", 0, "2150.40"}}},
      {{{"Annuity Lender", 1, "99.00"}}, {blank}},
      {{{"Annuity Lender", 1, "99.00"}, {"Second Annuity", 7, "5.00"}}, {blank}},
      {{{"Refund Lender", -1, "10.00"}}, {{"Refund Lender", -1, "10.00"}}},  // only above 0
      {{{"A", 0, "1.00"}, {"B", 2, "2.00"}, {"C", 0, "3.00"}, {"D", 1, "4.00"}},
       {{"A", 0, "1.00"}, {"C", 0, "3.00"}}},
  };
  for (const auto& c : cases) {
    const std::string read = MortgageLines(c.Read);
    TOutMortgage m;
    ASSERT_TRUE(LoadRecord(m, read)) << read;
    // Dropping a lender moves the later ones up. In the first case Home Lender goes from place 1
    // to place 0, and the current index must point at it there.
    EXPECT_EQ(m.Lenders.CurrentIndex, 0) << read;
    EXPECT_EQ(&m.Lenders.Current(), &m.Lenders[0]) << read;
    EXPECT_EQ(SavedRecord(m), MortgageLines(c.Kept)) << read;

    // Loading the saved text again shows that the list left by the filter, the single blank lender
    // included, is one the loader accepts.
    TOutMortgage reloaded;
    EXPECT_TRUE(LoadRecord(reloaded, SavedRecord(m))) << read;
  }

  TOutMortgage m;
  ASSERT_TRUE(LoadRecord(m, MortgageLines(cases[0].Read)));
  // The search text starts at the dashes and ends with a blank line, so it is found only if Home
  // Lender is the first and last row beneath them. A row for the annuity lender would break the
  // match.
  EXPECT_NE(ReportText(m).find(CrLf({"------                           -------------",
                                     "Home Lender                            2150.40", ""})),
            std::string::npos);
}

// The filter belongs to loading alone. No load happens here, so a lender with AnnuityLoan 1 is
// written out unchanged, and would be dropped only when that text is read back.
TEST_F(Outgoings, AnAnnuityLenderEnteredSinceTheLastLoadIsSavedAsItIs) {
  TOutMortgage m;
  // A new mortgage already has one current lender, so its fields can be set without adding one.
  m.Lenders.Current().Name = "Annuity Lender";
  m.Lenders.Current().AnnuityLoan = 1;
  m.Lenders.Current().InterestPaid = 99;
  m.MortgageChoice = 2;
  m.SpareAmount = 12.34;
  m.AnnuityMortgageInterest = 456.78;
  EXPECT_EQ(SavedRecord(m), MortgageLines({{"Annuity Lender", 1, "99.00"}}));
}

// The two loans come to 919.60 but the stored total is 0.00. The zero has to survive both the load
// and the save, so neither may work the total out from the items.
TEST_F(Outgoings, TheLoanTotalIsKeptAsStoredNeverSummed) {
  const std::string bytes = CrLf({"2", "[Loan]", "Acme Finance", "Buying a partnership share",
                                  "820.50", "[Loan]", "Town Bank", "", "99.10", "0.00"});
  TOutLoanList loans;
  ASSERT_TRUE(LoadRecord(loans, bytes));
  EXPECT_EQ(loans.Count(), 2);
  EXPECT_EQ(loans.TotalInterest, 0);
  EXPECT_EQ(SavedRecord(loans), bytes);
}

TEST_F(Outgoings, OrderAndIssueDatesExpandWithPivot1) {
  struct Case {
    const char* Stored;
    const char* Read;
  };
  // With pivot 1, a two-digit year of 00 becomes 2000, while 01, 19 and 95 become 1901, 1919 and
  // 1995. Dots are accepted as separators and come back as slashes, and an empty line becomes the
  // blank date.
  const Case cases[] = {
      {"01/06/95", "01/06/1995"}, {"01/06/00", "01/06/2000"},   {"01/06/01", "01/06/1901"},
      {"01/06/19", "01/06/1919"}, {"01.06.1995", "01/06/1995"}, {"", "  /  /    "},
  };
  for (const auto& c : cases) {
    std::string bytes = Fixture("outgoings.tax");
    // Only the first match is replaced, and its ten characters may give way to a shorter date. If
    // the fixture lost this date, find would return npos and replace would throw, so the case
    // could not pass unnoticed.
    bytes.replace(bytes.find("01/06/1995"), 10, c.Stored);  // the current order
    bytes.replace(bytes.find("01/12/2000"), 10, c.Stored);  // the first trust's issue
    TOutgoings o;
    ASSERT_TRUE(LoadRecord(o, bytes)) << c.Stored;
    EXPECT_EQ(o.Maintenance.Items[0].CurrentOrderDate, c.Read) << c.Stored;
    EXPECT_EQ(o.Other.VentureCapitalTrusts.Trusts[0].IssueDate, c.Read) << c.Stored;
  }
}

TEST_F(Outgoings, ATrustItemKeepsTheTagItWasReadWith) {
  TOutVentureCapitalTrust fresh;
  EXPECT_EQ(SavedRecord(fresh), CrLf({"[Vocational Training]", "0", "", "  /  /    ", "0.00"}));

  const std::string bytes =
      CrLf({"[Venture Capital Trust]", "1", "Northern VCT plc", "01/12/2000", "5000.00"});
  TOutVentureCapitalTrust trust;
  // The tag is part of the item's data. The one read here replaces the tag a fresh item starts
  // with, and saving writes it back instead of a fixed text.
  ASSERT_TRUE(LoadRecord(trust, bytes));
  EXPECT_EQ(trust.Tag, "[Venture Capital Trust]");
  EXPECT_EQ(SavedRecord(trust), bytes);
}
