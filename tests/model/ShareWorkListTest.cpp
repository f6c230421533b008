/*
 * Checks how BuildShareWorkList flattens the six event lists of a TShareSchemes into one list of
 * entries. An entry's Kind, 1 to 6, tells which list it came from, and its SubKind, 0 to 3, tells
 * the stage that the taxed or received amounts point to. Events without a company get no entry.
 * Some tests change the source and build again into the same list, which relies on each build
 * replacing the old entries.
 */
#include "model/ShareWorkList.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ShareWorkList, TakesEventsNamingACompanyInKindOrder) {
  TShareSchemes s;
  // The events are filled roughly backwards, so the order found in the list must come from the
  // builder and not from the order of filling.
  s.AllEmployeeEvents[0].Company = "F";
  s.AllEmployeeEvents[0].NumberOfShares = 6;
  s.EMIEvents[0].Company = "E";
  s.AcquiredEvents[0].Company = "D";
  s.AcquiredEvents[0].Details.SetText("x");
  s.UnapprovedEvents[0].Event = "no company";  // left out
  s.DiscretionaryEvents[0].Company = "B";
  s.ApprovedEvents[0].Company = "A1";
  s.ApprovedEvents.Add().Company = "A2";
  TTmpTaxableEventList list;
  BuildShareWorkList(s, list);
  ASSERT_EQ(list.Count(), 6);
  const char* companies[] = {"A1", "A2", "B", "D", "E", "F"};
  // Kind 3 is absent because the unapproved event has only an Event text. The numbers stay tied to
  // the kind and do not close up.
  const int kinds[] = {1, 1, 2, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list[i].Company, companies[i]);
    EXPECT_EQ(list[i].Kind, kinds[i]);
  }
  EXPECT_EQ(list.CurrentIndex, 0);
  EXPECT_EQ(list[3].Details.Count(), 1);
  EXPECT_EQ(list[5].Shares, 6);

  // Building from blank events empties the used list and moves CurrentIndex from 0 to -1, the
  // value for a list without entries.
  BuildShareWorkList(TShareSchemes{}, list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentIndex, -1);
}

// The latest stage wins: a grant amount alone gives 1, an exercise amount 2, an amount received 3,
// whatever the earlier stages hold.
TEST(ShareWorkList, UnapprovedStageAndFiguresFollowTheLastTaxedAmount) {
  TShareSchemes s;
  TUnapprTaxableEvent& e = s.UnapprovedEvents[0];
  e.Company = "U";
  e.NumberGranted = 10;
  e.GrantTaxableAmount = 5;
  e.SharesBought = 20;
  e.DateExercised = "01/01/2001";
  e.TaxableAmount = 7;
  e.AmountPaidForOption = 3;
  TTmpTaxableEventList list;
  BuildShareWorkList(s, list);
  // Granted and exercised in the year: the exercise stage and figures.
  EXPECT_EQ(list[0].SubKind, 2);
  EXPECT_EQ(list[0].Shares, 20);
  EXPECT_EQ(list[0].DateExercised, "01/01/2001");
  EXPECT_EQ(list[0].AmountPaid, 3);

  e.AmountReceived = 9;
  BuildShareWorkList(s, list);
  EXPECT_EQ(list[0].SubKind, 3);
  // The source still has 20 shares and an exercise date, but at stage 3 the entry must not carry
  // the exercise figures.
  EXPECT_EQ(list[0].Shares, 0);
  EXPECT_EQ(list[0].DateExercised, "");
  EXPECT_EQ(list[0].AmountReceived, 9);
}

TEST(ShareWorkList, EnterpriseManagementIncentiveStage) {
  TShareSchemes s;
  TEnterpriseManagementIncentiveEvent& e = s.EMIEvents[0];
  e.Company = "E";
  e.TaxableAmount = 4;
  e.PricePerShare = 1.5;
  e.NumberOfShares = 100;
  TTmpTaxableEventList list;
  BuildShareWorkList(s, list);
  EXPECT_EQ(list[0].SubKind, 2);
  EXPECT_EQ(list[0].ExercisePrice, 1.5);
  EXPECT_EQ(list[0].Shares, 100);
  // For this kind the taxable cancellation amount is enough to reach stage 3, with no amount
  // received.
  e.TaxableAmountCancel = 2;
  BuildShareWorkList(s, list);
  EXPECT_EQ(list[0].SubKind, 3);
  EXPECT_EQ(list[0].TaxableAmountCancel, 2);
}

TEST(ShareWorkList, StageOfEachKindFollowsItsTaxedAmounts) {
  const struct {
    const char* Case;
    std::function<void(TShareSchemes&)> Set;
    int Kind;
    int Stage;
  } cases[] = {
      {"approved, nothing taxed", [](TShareSchemes& s) { s.ApprovedEvents[0].Company = "A"; }, 1, 0},
      {"approved, exercised",
       [](TShareSchemes& s) {
         s.ApprovedEvents[0].Company = "A";
         s.ApprovedEvents[0].TaxableAmount = 1;
       },
       1, 2},
      {"approved, exercised and cancelled",
       [](TShareSchemes& s) {
         s.ApprovedEvents[0].Company = "A";
         s.ApprovedEvents[0].TaxableAmount = 1;
         s.ApprovedEvents[0].AmountReceived = 1;
       },
       1, 3},
      {"discretionary, cancelled",
       [](TShareSchemes& s) {
         s.DiscretionaryEvents[0].Company = "D";
         s.DiscretionaryEvents[0].AmountReceived = 1;
       },
       2, 3},
      {"unapproved, granted",
       [](TShareSchemes& s) {
         s.UnapprovedEvents[0].Company = "U";
         s.UnapprovedEvents[0].GrantTaxableAmount = 1;
       },
       3, 1},
      {"acquired, whatever is taxed",
       [](TShareSchemes& s) {
         s.AcquiredEvents[0].Company = "Q";
         s.AcquiredEvents[0].TaxableAmount = 1;
       },
       4, 0},
      {"all-employee plan, whatever is taxed",
       [](TShareSchemes& s) {
         s.AllEmployeeEvents[0].Company = "P";
         s.AllEmployeeEvents[0].TaxableAmount = 1;
       },
       6, 0},
  };
  for (const auto& c : cases) {
    TShareSchemes s;
    c.Set(s);
    TTmpTaxableEventList list;
    BuildShareWorkList(s, list);
    // The other five kinds have no company, so exactly one entry is due. The assertion also
    // protects the list[0] reads below.
    ASSERT_EQ(list.Count(), 1) << c.Case;
    EXPECT_EQ(list[0].Kind, c.Kind) << c.Case;
    EXPECT_EQ(list[0].SubKind, c.Stage) << c.Case;
  }
}

}  // namespace
