/*
 * Checks the yes-or-no questions of the tax return, which the engine answers from what the
 * document holds, and the search for the largest trade. An answer is kept once given, so the tests
 * edit the document, call Recompute, and only then ask; some edit afterwards on purpose to show
 * which answers were already kept. The largest trade is written to the global LargestTrade, which
 * lies outside the engine and outlives a reset. Tests that fill it therefore clear it before they
 * end.
 */
#include "EngineFixture.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

// With the shipped constants C57 is 7,200.

namespace {

using TQuestion = bool (TFiscora::*)();

// Pairs a question with its name, so that a failure inside the loop tells which question gave the
// wrong answer.
struct TNamedQuestion {
  const char* Name;
  TQuestion Question;
};

const TNamedQuestion Questions[] = {
    {"Employment", &TFiscora::Employment},
    {"ShareSchemes", &TFiscora::ShareSchemes},
    {"SelfEmployment", &TFiscora::SelfEmployment},
    {"Partnership", &TFiscora::Partnership},
    {"LandProperty", &TFiscora::LandProperty},
    {"TaxableIncomeFromOverseasPensionsEtc", &TFiscora::TaxableIncomeFromOverseasPensionsEtc},
    {"TransferOfAssets", &TFiscora::TransferOfAssets},
    {"TaxCreditReliefClaim", &TFiscora::TaxCreditReliefClaim},
    {"TrustsEtc", &TFiscora::TrustsEtc},
    {"CapitalGainsDisposalOfOnlyMainResidence", &TFiscora::CapitalGainsDisposalOfOnlyMainResidence},
    {"CapitalGainsDisposalOfAssetsOverLimit", &TFiscora::CapitalGainsDisposalOfAssetsOverLimit},
    {"CapitalGainsChargeableGainsExemption", &TFiscora::CapitalGainsChargeableGainsExemption},
    {"ClaimResidentNotOrdinarilyResidentEtc", &TFiscora::ClaimResidentNotOrdinarilyResidentEtc},
    {"IncomeFromUKSavingsAndInvestments", &TFiscora::IncomeFromUKSavingsAndInvestments},
    {"ReceiptOfUKPensionEtc", &TFiscora::ReceiptOfUKPensionEtc},
    {"ReceiptOfGainsOrRefunds", &TFiscora::ReceiptOfGainsOrRefunds},
    {"ReceiptOfAnyOtherIncomeEtc", &TFiscora::ReceiptOfAnyOtherIncomeEtc},
    {"ClaimForReliefOfPensionContribution", &TFiscora::ClaimForReliefOfPensionContribution},
    {"ClaimForAnyOfTheFollowingReliefs", &TFiscora::ClaimForAnyOfTheFollowingReliefs},
    {"DoYouWantToClaimAnyOfTheFollowingAllowances",
     &TFiscora::DoYouWantToClaimAnyOfTheFollowingAllowances},
    {"AreYouLiableToMakeStudentLoanRepayments", &TFiscora::AreYouLiableToMakeStudentLoanRepayments},
    {"CalculateOwnTax", &TFiscora::CalculateOwnTax},
    {"ClaimRepayment", &TFiscora::ClaimRepayment},
    {"TaxRefunded", &TFiscora::TaxRefunded},
    {"AreYourDetailsOnTheFrontOfTheFormWrong", &TFiscora::AreYourDetailsOnTheFrontOfTheFormWrong},
    {"PartnershipLandProperty", &TFiscora::PartnershipLandProperty},
    {"PartnershipForeignIncome", &TFiscora::PartnershipForeignIncome},
    {"PartnershipTrade", &TFiscora::PartnershipTrade},
    {"PartnershipChargeableAssets", &TFiscora::PartnershipChargeableAssets},
    {"PartnershipIncludedCompany", &TFiscora::PartnershipIncludedCompany},
    {"PartnershipIncludedNonResident", &TFiscora::PartnershipIncludedNonResident},
    {"PartnershipIncludesControlledAbroad", &TFiscora::PartnershipIncludesControlledAbroad},
    {"PartnershipOnBehalfOfEEIG", &TFiscora::PartnershipOnBehalfOfEEIG},
    {"ForeignPages", &TFiscora::ForeignPages},
    {"CapitalGainsOverLimits", &TFiscora::CapitalGainsOverLimits},
    {"Step2", &TFiscora::Step2},
    {"FullPartnershipStatement", &TFiscora::FullPartnershipStatement},
};

// The constructor sets a date of birth but does not recompute, so a test calls E.Recompute after
// its own edits. F gives the engine as a TFiscora, the class whose questions are tested here.
struct TReturnQuestions : ::testing::Test {
  TReturnQuestions() { E.Doc.PersonalDetails.DateOfBirth = WorkingAge; }
  TEngineOnDocument E;
  TFiscora& F() { return E.Engine; }
};

}  // namespace

// A new document is made with "I calculate my own tax" answered yes.
TEST_F(TReturnQuestions, ANewDocumentAnswersNoToEveryOther) {
  // A separate document, because the fixture's own already has a date of birth entered.
  TEngineOnDocument fresh;
  for (const auto& q : Questions)
    EXPECT_EQ((fresh.Engine.*q.Question)(), q.Question == &TFiscora::CalculateOwnTax) << q.Name;
}

TEST_F(TReturnQuestions, TheAnswerIsKeptUntilTheNextReset) {
  E.Doc.Income.Employment.MinistersOfReligion.Income.NameOfChurch = "St Mary";
  E.Recompute();
  EXPECT_TRUE(F().Employment());
  // Clearing the name does not change the answer already given; the Recompute below drops it, and
  // the question is then worked out from the empty name.
  E.Doc.Income.Employment.MinistersOfReligion.Income.NameOfChurch = "";
  EXPECT_TRUE(F().Employment());
  E.Recompute();
  EXPECT_FALSE(F().Employment());
}

// A question not yet asked computes afresh, so an edit made after Step2
// shows in it only if Step2 did not ask it.
TEST_F(TReturnQuestions, Step2StopsAtTheFirstQuestionThatHolds) {
  E.Job().EmployerName = "Acme";
  E.Recompute();
  EXPECT_TRUE(F().Step2());
  // Both entries are made after Step2 has answered. Had Step2 gone on to ask these two questions,
  // their answers would have been kept as no and the checks below would fail.
  E.Doc.Income.Property.WithinRentARoom = 1;
  E.Doc.PersonalDetails.NonResidence.DualResident = 1;
  EXPECT_TRUE(F().LandProperty());
  EXPECT_TRUE(F().ClaimResidentNotOrdinarilyResidentEtc());

  // The cleared name counts only after Recompute, which drops the answers kept from the steps
  // above.
  E.Job().EmployerName = "";
  E.Recompute();
  EXPECT_TRUE(F().Step2());  // the last question holds
  E.Doc.PersonalDetails.NonResidence.DualResident = 0;
  EXPECT_TRUE(F().Step2());  // and is kept
}

TEST_F(TReturnQuestions, LandPropertyCountsASumBelowNothing) {
  // The question looks for a sum other than 0, not one above 0, so a lone -100 is enough for a
  // yes.
  E.Doc.Income.Property.HolidayLetsLossCarriedBack = -100;
  E.Recompute();
  EXPECT_TRUE(F().LandProperty());
  EXPECT_TRUE(F().Step2());
}

// Disposal proceeds against twice the exempt amount, chargeable gains against
// the amount itself; attributed gains count towards both. The disposal has no
// gain of its own.
TEST_F(TReturnQuestions, CapitalGainsLimitsAreStrict) {
  struct Case {
    const char* What;
    double Proceeds, Attributed;
    bool OverLimit, Exemption;
  };
  // Twice 7,200 is 14,400, which 10,000 + 4,400 meets but does not pass. One penny more passes it,
  // while gains of 4,400.01 stay below 7,200. In the last row 7,200.01 passes the single amount
  // but not the double, so each limit is seen to work without the other.
  const Case cases[] = {
      {"proceeds and gains at twice C57", 10000, 4400, false, false},
      {"a penny more", 10000, 4400.01, true, false},
      {"attributed gains at C57", 0, 7200, false, false},
      {"a penny more", 0, 7200.01, false, true},
  };
  for (const auto& c : cases) {
    // A new engine for each row, so no kept answer carries over from the row before.
    TEngineOnDocument e;
    e.Doc.CapitalGains.Assets[0].DisposalProceeds = c.Proceeds;
    e.Doc.CapitalGains.AttributedGainsUK = c.Attributed;
    e.Recompute();
    EXPECT_EQ(e.Engine.CapitalGainsDisposalOfAssetsOverLimit(), c.OverLimit) << c.What;
    EXPECT_EQ(e.Engine.CapitalGainsChargeableGainsExemption(), c.Exemption) << c.What;
    EXPECT_EQ(e.Engine.CapitalGainsOverLimits(), c.OverLimit || c.Exemption) << c.What;
  }
}

TEST_F(TReturnQuestions, ThePartnershipReturnsQuestions) {
  TPartnership& p = E.Doc.Partnership;
  p.Trades[0].Description = "Bakery";
  // A single penny in one expense box is enough to make the land and property question hold.
  p.Property.OpPooledExpenses = 0.01;
  p.OnBehalfOfEEIG = 1;
  E.Recompute();
  EXPECT_TRUE(F().PartnershipTrade());
  EXPECT_TRUE(F().PartnershipLandProperty());
  EXPECT_TRUE(F().PartnershipOnBehalfOfEEIG());
  // Nothing was entered for this question, so the yes answers above must not spill over into it.
  EXPECT_FALSE(F().PartnershipIncludedCompany());
}

TEST_F(TReturnQuestions, TheLargestTrade) {
  struct Case {
    const char* What;
    double First, Second, Partnership;
    std::string Name;
    bool IsPartnership;
    int Index;
  };
  // A later candidate wins only with a strictly larger profit, so on a tie the first business
  // stays, and businesses go before partnerships. The index counts within the list that
  // IsPartnership selects: 0 in the fourth row means the first partnership, not the first
  // business. Without a profit above 0 the index is -1 and the name is empty.
  const Case cases[] = {
      {"two businesses with the same profit", 10000, 10000, 0, "First", false, 0},
      {"the second business larger", 10000, 10000.01, 0, "Second", false, 1},
      {"a partnership as large as the best", 10000, 10000, 10000, "First", false, 0},
      {"a partnership a penny larger", 10000, 10000, 10000.01, "Partners", true, 0},
      {"no profit above 0", 0, 0, 0, "", false, -1},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    auto& businesses = e.Doc.Income.SelfEmployment.Businesses;
    businesses[0].Details.Name = "First";
    businesses[0].Income.Turnover = c.First;
    TBusiness& second = businesses.Add();
    second.Details.Name = "Second";
    second.Income.Turnover = c.Second;
    TIndPartner& partner = e.Doc.Income.Partnerships[0];
    partner.PartnershipName = "Partners";
    partner.ShareOfProfits = c.Partnership;
    e.Recompute();
    // Filled with values that no row expects together, so a field that FindLargestTrade failed to
    // write would show up, above all in the row without a profit.
    LargestTrade = {"stale", 1, true, 7, true};
    e.Engine.FindLargestTrade();
    EXPECT_EQ(LargestTrade.BusinessName, c.Name) << c.What;
    EXPECT_EQ(LargestTrade.IsPartnership, c.IsPartnership) << c.What;
    EXPECT_EQ(LargestTrade.ItemIndex, c.Index) << c.What;
    // Stays false even when the partnership wins, since a share of profits alone does not set it;
    // ResetLeavesTheLargestTrade has the case that does.
    EXPECT_FALSE(LargestTrade.HasPartnershipProfit) << c.What;
    EXPECT_EQ(LargestTrade.Profit > 0, c.Index >= 0) << c.What;
  }
  // The global would otherwise carry the last row's result into later tests. A failed EXPECT does
  // not end the test, so this line is still reached.
  LargestTrade = {};
}

TEST_F(TReturnQuestions, ResetLeavesTheLargestTrade) {
  E.Doc.Income.Partnerships[0].PartnershipName = "Partners";
  E.Doc.Income.Partnerships[0].ShareOfProfits = 5000;
  // Turns HasPartnershipProfit on, but is not added to the profit, which stays at 5,000.
  E.Doc.Income.Partnerships[0].DividendShare = 100;
  E.Recompute();
  F().FindLargestTrade();
  EXPECT_EQ(LargestTrade.ItemIndex, 0);
  EXPECT_TRUE(LargestTrade.HasPartnershipProfit);
  EXPECT_NEAR(LargestTrade.Profit, 5000, Penny);
  // Resets the engine without searching again, so the name checked next can only come from the
  // earlier search.
  E.Recompute();
  EXPECT_EQ(LargestTrade.BusinessName, "Partners");
  LargestTrade = {};
}
