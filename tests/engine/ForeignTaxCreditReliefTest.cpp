#include "EngineFixture.h"

#include "engine/ReliefWork.h"
#include "engine/TBANDS.h"
#include "engine/TMCA.h"
#include "engine/TPersonal2.h"
#include "engine/TTOTTAX.h"
#include "engine/TTotTCR.h"

#include <gtest/gtest.h>

#include <vector>

// Hand-worked with the shipped constants: F7 1,520, basic band 26,880 above
// it, C7 0.10, savings at C8 0.20, C9 0.22, dividends above the band at C10
// 0.325, C11 0.40; C13 4,385, C14 5,790; C18 2,000, C19 5,185; C22 17,000;
// F18 0.10.

namespace {

struct TRelief : ::testing::Test {
  TEngineOnDocument E;
  TForeign& Foreign() { return E.Doc.Income.Foreign; }
  TTotTCR& TCR() { return E.Engine.TotTCR(); }
  double Relief() {
    E.Recompute();
    return TCR().TaxCreditReliefOnIncome();
  }
  void Employee(double pay, const char* born = WorkingAge) {
    E.Doc.PersonalDetails.DateOfBirth = born;
    E.Job().TaxablePay = pay;
  }
};

// The next item of a list: the blank one it starts with, then new ones.
template <class T> T& Next(TOwningList<T>& list) {
  T& first = list[0];
  if (first.Country.empty() && first.AmountBeforeTax == 0) return first;
  return list.Add();
}

template <class T>
T& Item(TOwningList<T>& list, double beforeTax, double foreignTax, int claim = 1,
        const char* country = "France") {
  T& item = Next(list);
  item.Country = country;
  item.AmountBeforeTax = beforeTax;
  item.ForeignTax = foreignTax;
  item.ClaimRelief = claim;
  return item;
}

// The entries' kinds and amounts chargeable, in list order.
std::vector<std::pair<int, double>> Entries(const TForeignItemList& items) {
  std::vector<std::pair<int, double>> entries;
  for (int i = 0; i < items.Count(); ++i)
    entries.emplace_back(items[i].IncomeKind, items[i].AmountChargeable);
  return entries;
}

}  // namespace

TEST_F(TRelief, AnEmptyForeignSectionGivesNoRelief) {
  Employee(20000);
  EXPECT_EQ(Relief(), 0);
  EXPECT_EQ(TCR().TaxCreditReliefOnGains(), 0);
  EXPECT_EQ(TCR().ReliefItems().Count(), 0);  // the blank items have no country

  Foreign().CapitalGainsTaxCredits[0].TaxCreditRelief = 120;
  Foreign().CapitalGainsTaxCredits.Add().TaxCreditRelief = 30.5;
  EXPECT_DOUBLE_EQ(TCR().TaxCreditReliefOnGains(), 150.5);
}

// Pay 20,000 and foreign interest of 1,000: 152 + 14,095 at 0.22 + 1,000 at
// 0.20 = 3,452.90 at the bands; the interest bears 200 of it.
TEST(ReliefOnOneEntry, IsUpToTheUKTaxOnItsIncome) {
  struct Case {
    const char* What;
    const char* Country;
    double ForeignTax;
    int Claim;
    double Relief;
  };
  const Case cases[] = {
      {"foreign tax below the UK tax", "France", 150, 1, 150},
      {"foreign tax above the UK tax", "France", 250, 1, 200},
      {"no claim", "France", 150, 0, 0},
      {"no country: never an entry", "", 150, 1, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = 20000;
    Item(e.Doc.Income.Foreign.Savings, 1000, c.ForeignTax, c.Claim, c.Country);
    e.Recompute();
    EXPECT_NEAR(e.Engine.TOTTAX().TaxAtBands(), 3452.90, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TotTCR().TaxCreditReliefOnIncome(), c.Relief, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TOTTAX().TaxAfterReductions(), 3452.90 - c.Relief, Penny) << c.What;
  }
}

// The highest rate first; equal rates in the order of the lists, and within a
// list in item order; a let property's loss with foreign tax last.
TEST_F(TRelief, EntriesAreOrderedByRateThenByTheOrderTheyWereBuilt) {
  Employee(20000);
  Item(Foreign().Dividends, 400, 60);  // 0.15
  Item(Foreign().Savings, 100, 15);  // 0.15
  Item(Foreign().Savings, 200, 30);  // 0.15
  Item(Foreign().OtherIncome.Pensions, 500, 50, 1, "");  // no country
  TForeignProperty& let = Foreign().Properties[0];
  let.Name = "Villa";
  let.TotalRents = 1000;
  let.ForeignTax = 300;  // 0.30
  TForeignProperty& loss = Foreign().Properties.Add();
  loss.Name = "Flat";
  loss.OtherExpenses = 500;
  loss.ForeignTax = 50;  // a rate of -0.10
  Item(Foreign().RemittanceDividends, 300, 0);  // 0

  Relief();
  const std::vector<std::pair<int, double>> expected = {
      {OtherIncomeKind, 1000},   {SavingsIncomeKind, 100}, {SavingsIncomeKind, 200},
      {DividendIncomeKind, 400}, {OtherIncomeKind, 300},   {OtherIncomeKind, 0}};
  EXPECT_EQ(Entries(TCR().ReliefItems()), expected);
}

TEST_F(TRelief, EntriesCarryTheirDeductionsAndClaim) {
  Employee(20000);
  TForeignTaxCredit& elsewhere = Foreign().TaxCredits[0];
  elsewhere.Country = "Spain";
  elsewhere.AmountChargeable = 800;
  elsewhere.ForeignTax = 200;
  elsewhere.RelevantDeductions = 100;
  // A premium claims by its own flag, though its foreign tax counts as 0.
  TForeignProperty& premium = Foreign().Properties[0];
  premium.Name = "Lease";
  premium.ChargeablePremium = 1;
  premium.TotalRents = 900;
  premium.ForeignTax = 90;

  Relief();
  const TForeignItemList& items = TCR().ReliefItems();
  ASSERT_EQ(items.Count(), 2);
  EXPECT_DOUBLE_EQ(items[0].ForeignTaxRate, 0.25);
  EXPECT_DOUBLE_EQ(items[0].RelevantDeductions, 100);
  EXPECT_EQ(items[0].IncomeKind, OtherIncomeKind);
  EXPECT_TRUE(items[1].ClaimRelief);
  EXPECT_EQ(items[1].ForeignTax, 0);
  EXPECT_EQ(items[1].AmountChargeable, 0);
}

// Pay 31,785 leaves 27,400 of non-savings income taxable: of 2,000 of foreign
// interest, 1,000 is in the basic band at 0.20 and 1,000 above it at 0.40.
TEST_F(TRelief, ANonClaimingEntryLeavesItsIncomeInForTheEntriesAfterIt) {
  Employee(31785);
  TForeignSaving& first = Item(Foreign().Savings, 1000, 500, 0);  // 0.50, no claim
  Item(Foreign().Savings, 1000, 450);  // 0.45
  EXPECT_NEAR(Relief(), 400, Penny);  // the second comes off the top, at 0.40
  EXPECT_NEAR(E.Engine.TOTTAX().TaxAfterReductions(), 6445.60 - 400, Penny);

  first.ClaimRelief = 1;  // now the first comes off the top and the second at 0.20
  EXPECT_NEAR(Relief(), 400 + 200, Penny);
}

TEST_F(TRelief, IsComputedOncePerReset) {
  Employee(20000);
  Item(Foreign().Savings, 1000, 150);
  EXPECT_NEAR(Relief(), 150, Penny);

  Item(Foreign().Dividends, 1000, 150);
  EXPECT_NEAR(TCR().TaxCreditReliefOnIncome(), 150, Penny);
  EXPECT_EQ(TCR().ReliefItems().Count(), 1);

  E.Recompute();
  EXPECT_EQ(TCR().ReliefItems().Count(), 0);  // built again on the next read
  EXPECT_NEAR(TCR().TaxCreditReliefOnIncome(), 150 + 100, Penny);
  EXPECT_EQ(TCR().ReliefItems().Count(), 2);
}

// Born 1930 (C14), pay 18,000 and a foreign pension of 1,000: income 19,000,
// allowance 5,790 - 1,000 = 4,790, 14,210 taxable. Without the pension the
// allowance is 5,290, so 1,500 less is taxed, all at 0.22.
TEST_F(TRelief, TheAgeAllowanceRisesAsTheIncomeLeaves) {
  Employee(18000, "01/01/1930");
  Item(Foreign().OtherIncome.Pensions, 1000, 500);
  EXPECT_NEAR(Relief(), 330, Penny);
}

// A husband born 1930, his wife 1932, pay 21,000 and a foreign pension of
// 2,000: income 23,000, personal allowance 4,385 (1,405 withdrawn), married
// couple's allowance 5,185 - 1,595 = 3,590 (359 of relief). Without the
// pension: 4,590, 100 more relief; 2,000 less taxed at 0.22 is 440 more.
TEST_F(TRelief, TheMarriedCouplesAllowanceRisesForAManWhoCanClaimIt) {
  TPersonalDetails& p = E.Doc.PersonalDetails;
  p.Male = 1;
  p.SpouseDateOfBirth = "01/01/1932";
  p.MaritalStatusStart = 1;
  p.MaritalStatusEnd = 1;
  E.Doc.Allowances.Married.NoAllocation = 0;
  E.Doc.Allowances.Married.AllToYou = 1;
  Employee(21000, "01/01/1930");
  Item(Foreign().OtherIncome.Pensions, 2000, 1000);
  EXPECT_NEAR(Relief(), 440 + 100, Penny);
  EXPECT_NEAR(E.Engine.TOTTAX().RestrictedRateReduction(), 359, Penny);

  p.Male = 0;  // the increase counts only for a man
  EXPECT_NEAR(Relief(), 440, Penny);
}

namespace {

struct TReliefCells : TRelief {
  TReliefWork Work;
  TForeignItem Entry;
};

}  // namespace

TEST_F(TReliefCells, AnAllowanceBelowSixtyFiveNeverChangesWithIncome) {
  E.Doc.PersonalDetails.DateOfBirth = "06/04/1936";  // the day after F14
  E.Recompute();
  TPersonal2& p = E.Engine.Personal2();
  Work.WorkPersonalAllowance = 4385;
  for (const double income : {0.0, 17000.0, 40000.0}) {
    Work.WorkIncomeForAgeAllowance = income;
    Work.WorkEntryIncome = 1000;
    EXPECT_EQ(p.AllowanceByAge(), 4385);
    EXPECT_EQ(p.AllowanceAfterItem(Work), 4385) << income;
    EXPECT_EQ(p.AllowanceIncrease(Work), 0) << income;
  }
}

TEST_F(TReliefCells, TheMarriedCouplesAllowanceCountsTaxMonthsAndRoundsUp) {
  struct Case {
    const char* Married;
    double IncomeAfterItem;
    double Month, MonthsMarried, ProRated, AfterItem;
  };
  // The couple's allowance 5,185 less half the income above 17,000.
  const Case cases[] = {
      {"05/05/2000", 17000, 4, 12, 5185, 5185},
      {"06/05/2000", 17000, 5, 11, 5185 * 11 / 12.0, 4753},
      {"06/10/2000", 19489, 10, 6, 1970.25, 1971},
      {"06/10/2000", 19486, 10, 6, 1971, 1971},
      {"", 19486, 0, 12, 0, 3942},  // not married in the year
  };
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Doc.PersonalDetails.SpouseDateOfBirth = "01/01/1930";
  E.Doc.Allowances.Married.PreviousWifeBirthDate = "01/01/1920";  // plays no part
  for (const auto& c : cases) {
    E.Doc.Allowances.Married.MarriageDate = c.Married;
    E.Recompute();
    TMCA& m = E.Engine.MCA();
    Work.WorkIncomeForAgeAllowance = c.IncomeAfterItem + 500;
    Work.WorkEntryIncome = 500;
    EXPECT_DOUBLE_EQ(m.AllowanceByAge(), 5185) << c.Married;
    EXPECT_EQ(m.MarriageMonth(), c.Month) << c.Married;
    EXPECT_EQ(m.MonthsMarried(), c.MonthsMarried) << c.Married;
    EXPECT_DOUBLE_EQ(m.ProRatedAllowance(Work), c.ProRated) << c.Married;
    EXPECT_DOUBLE_EQ(m.AllowanceAfterItem(Work), c.AfterItem) << c.Married;
  }
}

// Slices on their own, with nothing else taxed: dividends pay C7 inside the
// bands and C10 above; a category turned negative by the allowance increase
// is taxed in the starting band as a negative amount.
TEST_F(TReliefCells, TheBandsStackTheSlicesLeft) {
  E.Doc.PersonalDetails.DateOfBirth = "01/01/1930";
  E.Recompute();
  TBANDS& b = E.Engine.BANDS();
  Work.WorkPersonalAllowance = 5790;
  Work.WorkIncomeForAgeAllowance = 10000;
  Entry.IncomeKind = DividendIncomeKind;

  Work.WorkDividends = 10000;
  EXPECT_NEAR(b.TaxAtBands(Work, Entry), 1000, Penny);
  Work.WorkDividends = 30000;
  EXPECT_NEAR(b.DividendsAtUpperRate(Work, Entry), 1600, Penny);
  EXPECT_NEAR(b.TaxAtBands(Work, Entry), 2840 + 520, Penny);

  // The working allowance is 500 below the one at this income.
  Work.WorkDividends = 0;
  Work.WorkPersonalAllowance = 5290;
  Entry.IncomeKind = SavingsIncomeKind;
  Work.WorkSavings = 100;
  EXPECT_NEAR(b.SavingsSlice(Work, Entry), -400, Penny);
  EXPECT_NEAR(b.SavingsAtStartingRate(Work, Entry), -400, Penny);
  EXPECT_NEAR(b.TaxAtBands(Work, Entry), -40, Penny);
  EXPECT_EQ(b.TaxAfterItem(Work, Entry), 0);
}
