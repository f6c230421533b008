/*
 * Checks which partnership warnings a set of entries raises. Each warning is a predicate on
 * PARTWARN that answers for the document as it stands and, when true, also sets a shared
 * WarningRaised flag. That flag is only cleared by a recompute, so the helper recomputes first and
 * then asks the predicates one by one. The results are compared as ordered lists of codes.
 */
#include "EngineFixture.h"

#include "engine/TPARTVALID.h"
#include "engine/TPARTWARN.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// With the shipped constants a full year's short-accounts limit is 15,001.

namespace {

using TPredicate = bool (TPARTWARN::*)();

// Pairs a predicate with its name, so that a failed comparison prints readable codes.
struct TNamedPredicate {
  const char* Code;
  TPredicate Predicate;
};

// In the order the review asks them.
const TNamedPredicate Predicates[] = {
    {"WARN_PART_OVER15K", &TPARTWARN::WARN_PART_OVER15K},
    {"WARN_PART_BELOW15K", &TPARTWARN::WARN_PART_BELOW15K},
    {"WARN_PART_EXPENSES", &TPARTWARN::WARN_PART_EXPENSES},
    {"WARN_PART_RENTEXPENSES", &TPARTWARN::WARN_PART_RENTEXPENSES},
    {"WARN_PART_WEAR_AND_TEAR", &TPARTWARN::WARN_PART_WEAR_AND_TEAR},
    {"WARN_PART_SHARES", &TPARTWARN::WARN_PART_SHARES},
    {"WARN_PART_CT", &TPARTWARN::WARN_PART_CT},
    {"WARN_PART_15MILLION", &TPARTWARN::WARN_PART_15MILLION},
};

// Raised() runs every predicate in the table, so an expected list also asserts that the other
// warnings stay silent.
struct TPartnershipWarnings : ::testing::Test {
  TEngineOnDocument E;
  TPartnership& P() { return E.Doc.Partnership; }
  TPARTWARN& Warn() { return E.Engine.PARTWARN(); }

  // The codes raised, as the review collects them after clearing the flags.
  std::vector<std::string> Raised() {
    // Must come before the predicates, since a flag set by an earlier call would otherwise still
    // be up.
    E.Recompute();
    std::vector<std::string> codes;
    for (const auto& p : Predicates)
      if ((Warn().*p.Predicate)()) codes.push_back(p.Code);
    return codes;
  }
};

using TCodes = std::vector<std::string>;

}  // namespace

// The blank document has a trade and other first items, and these must not trigger anything by
// themselves.
TEST_F(TPartnershipWarnings, ANewDocumentRaisesNone) {
  EXPECT_EQ(Raised(), TCodes{});
  EXPECT_FALSE(Warn().WarningRaised);
  EXPECT_FALSE(E.Engine.PARTVALID().ErrorRaised);
}

// The first trade uses short accounts at 20,000, over its limit; the second itemises expenses at
// 1,000, under its limit. Each warning comes from a different trade, so both appear together.
TEST_F(TPartnershipWarnings, EachTradeIsTestedAgainstItsOwnLimit) {
  TTrade& over = P().Trades[0];
  over.Turnover = 20000;
  over.ShortAccountsExpenses = 500;
  TTrade& under = P().Trades.Add();
  under.Turnover = 1000;
  under.MotorExpensesTotal = 200;
  EXPECT_EQ(Raised(), (TCodes{"WARN_PART_OVER15K", "WARN_PART_BELOW15K"}));

  under.ShortAccountsExpenses = 100;  // both kinds of expenses on one trade
  EXPECT_EQ(Raised(), (TCodes{"WARN_PART_OVER15K", "WARN_PART_BELOW15K", "WARN_PART_EXPENSES"}));
}

// At exactly 15,001 neither comparison holds, so both are strict. The remaining warning comes from
// having 500 of short-accounts expenses and 200 of itemised costs on one trade.
TEST_F(TPartnershipWarnings, ATurnoverAtTheLimitIsNeitherOverNorUnder) {
  TTrade& t = P().Trades[0];
  t.Turnover = 15001;
  t.ShortAccountsExpenses = 500;
  t.CostOfSalesTotal = 200;
  EXPECT_EQ(Raised(), TCodes{"WARN_PART_EXPENSES"});
}

TEST_F(TPartnershipWarnings, TurnoverOver15MillionOrACompanyPartner) {
  P().Trades[0].Turnover = 10'000'000;
  P().Trades.Add().Turnover = 5'000'000;
  // The turnovers are added over the trades, and exactly 15,000,000 is not yet over; one more
  // penny is.
  EXPECT_EQ(Raised(), TCodes{});

  P().Trades[1].Turnover = 5'000'000.01;
  EXPECT_EQ(Raised(), TCodes{"WARN_PART_15MILLION"});

  P().Trades[1].Turnover = 0;
  // With the turnover back at 10,000,000, the company mark alone raises this warning as well as
  // its own.
  P().IncludedCompany = 1;
  EXPECT_EQ(Raised(), (TCodes{"WARN_PART_CT", "WARN_PART_15MILLION"}));
}

// The clash is looked for within each kind of property: a total and an item of the same kind must
// both be filled in.
TEST_F(TPartnershipWarnings, PropertyExpensesGivenBothWays) {
  TPartnershipProperty& p = P().Property;
  struct Case {
    const char* What;
    double OpTotal, OpItem, HolidayTotal, HolidayItem;
    bool Raised;
  };
  const Case cases[] = {
      {"other property: total and items", 100, 50, 0, 0, true},
      {"other property: total only", 100, 0, 0, 0, false},
      {"other property: items only", 0, 50, 0, 0, false},
      {"holiday lettings: total and items", 0, 0, 100, 50, true},
      {"holiday lettings: total only", 0, 0, 100, 0, false},
  };
  for (const auto& c : cases) {
    // All four fields are rewritten in each row, and the recompute clears the flag left by a row
    // that raised the warning.
    p.OpExpTotal = c.OpTotal;
    p.OpExpLegal = c.OpItem;
    p.FurnHolExpTotal = c.HolidayTotal;
    p.FurnHolExpOtherExpenses = c.HolidayItem;
    E.Recompute();
    EXPECT_EQ(Warn().WARN_PART_RENTEXPENSES(), c.Raised) << c.What;
  }

  // Capital allowances alone are accepted; the warning needs wear and tear claimed beside them.
  // The change is seen without another recompute.
  p.OpAdjCapAllows = 100;
  EXPECT_FALSE(Warn().WARN_PART_WEAR_AND_TEAR());
  p.OpAdjWearAndTear = 100;
  EXPECT_TRUE(Warn().WARN_PART_WEAR_AND_TEAR());
}

// A predicate's answer follows the document at once, while the flag keeps the memory of any
// warning raised since the last recompute.
TEST_F(TPartnershipWarnings, TheFlagStaysRaisedUntilReset) {
  P().IncludedCompany = 1;
  EXPECT_TRUE(Warn().WARN_PART_CT());
  P().IncludedCompany = 0;
  EXPECT_FALSE(Warn().WARN_PART_CT());
  EXPECT_TRUE(Warn().WarningRaised);  // a predicate that fails leaves it alone

  E.Recompute();
  EXPECT_FALSE(Warn().WarningRaised);
}
