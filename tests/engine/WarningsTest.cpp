/*
 * Checks the warnings a document raises, in groups of related codes. Most tests go through a table
 * of rows: a function fills in a new document, and the raised codes of the group are compared with
 * the expected ones, so warnings outside the group do not disturb a row. The allocation of the
 * married couple's allowance uses the fixture's two documents instead, as it depends on whether
 * the spouse is linked. Many rows sit in pairs on either side of a limit, and a change to a
 * condition should show in one of the two.
 */
#include "ReviewFixture.h"

#include "engine/TTOTTAX.h"

#include <functional>

// With the shipped constants: C21 05/04/1935, F15 06/04/1926, C57 7,200, and
// a personal allowance of 4,385 below 65.

namespace {

using TFill = std::function<void(TTaxDocument&)>;

// Raised must list its codes in the order in which they come back, as the two lists are compared
// as they stand.
struct TRow {
  const char* What;
  TFill Fill;
  TCodes Raised;
};

// Each row is a document of a working-age single man, filled in by the row;
// only the codes of the group are compared.
void ExpectWarnings(const TCodes& group, std::initializer_list<TRow> rows) {
  for (const auto& row : rows) {
    TEngineOnDocument e;
    // Set before Fill, so that a row can replace the date or blank it.
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    row.Fill(e.Doc);
    EXPECT_EQ(RaisedWarnings(e.Engine, group), row.Raised) << row.What;
  }
}

// A new document already has one job, one business and one partnership, so these helpers take
// index 0 without Add. They return references, and what a row writes goes straight into the
// document.
TJob& Job(TTaxDocument& doc) {
  return doc.Income.Employment.JobList[0];
}
TBusiness& Business(TTaxDocument& doc, int i = 0) {
  return doc.Income.SelfEmployment.Businesses[i];
}
TIndPartner& Partner(TTaxDocument& doc) {
  return doc.Income.Partnerships[0];
}
// A name is enough to make the first child count in the rows that use this.
void AddChild(TTaxDocument& doc) {
  doc.Allowances.TaxCredits.Children[0].Name = "Anna";
}

using TWarnings = TReviewFixture;

}  // namespace

TEST_F(TWarnings, NoneForAPlainReturn) {
  EXPECT_EQ(Warnings(), TCodes{});  // a new document
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Job().EmployerName = "Acme";
  E.Job().TaxablePay = 20000;
  EXPECT_EQ(Warnings(), TCodes{});
  EXPECT_FALSE(Warn().AnyWarning);
  EXPECT_FALSE(Warn().WARN_PART_DIVIDENDS());
}

TEST_F(TWarnings, TheTableAsksAllInNumberOrder) {
  // Numbers start at 1 and follow the position in the table, so an entry left out, doubled or
  // moved fails from that place on.
  for (std::size_t i = 0; i < WarningPredicates.size(); ++i)
    EXPECT_EQ(WarningPredicates[i].Number, int(i) + 1) << WarningPredicates[i].Code;
}

// An elderly couple married all year: he earns 20,000, she has no income.
TEST_F(TWarnings, AllocatingTheMarriedCouplesAllowance) {
  const TCodes group{"WARN_ALLOC_MCA", "WARN_BOTH_MCA",        "WARN_NEITHER_MCA",
                     "WARN_HALF_MCA",  "WARN_SPOUSE_HALF_MCA", "WARN_TAX_AS_COUPLE"};
  using TChoice = int TMarriedAll::*;
  // Pointers to the fields of the allocation, so that a row can name a choice and Allocate can set
  // it in either spouse's document.
  const TChoice none = &TMarriedAll::NoAllocation, you = &TMarriedAll::AllToYou,
                spouse = &TMarriedAll::AllToSpouse, equally = &TMarriedAll::DividedEqually;
  struct Case {
    const char* What;
    bool Linked;
    const char* Born;
    TChoice Own, Spouses;
    TCodes Raised;
  };
  // The clash warnings need a linked spouse: in the second row both take it all, but the unlinked
  // document is not read and WARN_BOTH_MCA stays away. Halves on one side and all on the other
  // raise a different code depending on who chose the halves. WARN_TAX_AS_COUPLE depends on the
  // missing link and not on age, so it is raised for the young couple too.
  const Case cases[] = {
      {"not linked, no allocation",
       false,
       Elderly,
       none,
       you,
       {"WARN_ALLOC_MCA", "WARN_TAX_AS_COUPLE"}},
      {"not linked: the spouse's choice is not read",
       false,
       Elderly,
       you,
       you,
       {"WARN_TAX_AS_COUPLE"}},
      {"linked, no allocation", true, Elderly, none, none, {"WARN_ALLOC_MCA"}},
      {"both take it all", true, Elderly, you, you, {"WARN_BOTH_MCA"}},
      {"both give it all", true, Elderly, spouse, spouse, {"WARN_NEITHER_MCA"}},
      {"halves against all to one", true, Elderly, equally, spouse, {"WARN_HALF_MCA"}},
      {"all to one against halves", true, Elderly, you, equally, {"WARN_SPOUSE_HALF_MCA"}},
      {"agreed: all to him", true, Elderly, you, spouse, {}},
      {"agreed: halves", true, Elderly, equally, equally, {}},
      {"too young for the allowance", true, WorkingAge, you, you, {}},
      {"too young, not linked", false, WorkingAge, none, none, {"WARN_TAX_AS_COUPLE"}},
  };
  for (const auto& c : cases) {
    // The two documents live on from row to row, so ages, pay and both allocations are set again
    // each time.
    MarriedAllYear(E.Doc, 1, c.Born, c.Born);
    MarriedAllYear(Spouse, 0, c.Born, c.Born);
    E.Job().TaxablePay = 20000;
    Allocate(E.Doc.Allowances.Married, c.Own);
    Allocate(Spouse.Allowances.Married, c.Spouses);
    // Passing nullptr makes the row an unlinked one whatever the row before it did.
    E.Engine.SetDocuments(&E.Doc, c.Linked ? &Spouse : nullptr);
    EXPECT_EQ(Warnings(group), c.Raised) << c.What;
  }
}

// The warning needs a man, old enough for the allowance, with a date of marriage and no allocation
// chosen. Each row after the first changes one of these conditions and must silence it.
TEST_F(TWarnings, AMarriageInTheYearWithNoAllowanceClaimed) {
  ExpectWarnings(
      {"WARN_NO_MCA_CLAIMED"},
      {
          {"an elderly man married on a date",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 1, Elderly, Elderly);
             d.Allowances.Married.MarriageDate = "01/06/2000";
           },
           {"WARN_NO_MCA_CLAIMED"}},
          {"who claims it all",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 1, Elderly, Elderly);
             d.Allowances.Married.MarriageDate = "01/06/2000";
             Allocate(d.Allowances.Married, &TMarriedAll::AllToYou);
           },
           {}},
          {"without the date", [](TTaxDocument& d) { MarriedAllYear(d, 1, Elderly, Elderly); }, {}},
          {"a woman",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 0, Elderly, Elderly);
             d.Allowances.Married.MarriageDate = "01/06/2000";
           },
           {}},
          {"too young",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 1, WorkingAge, WorkingAge);
             d.Allowances.Married.MarriageDate = "01/06/2000";
           },
           {}},
      });
}

// The husband died on 1 October 1999, in the year before this one.
TEST_F(TWarnings, Widowed) {
  const TCodes group{"WARN_RECENTLY_WIDOWED", "WARN_WIDOWED"};
  // Returns the function that fills in the document. It captures by value because male, born and
  // start are gone by the time a row is run. A start of 4 is widowed before the year began, 1 is
  // still married then.
  const auto widow = [](int male, const char* born, int start) {
    return [=](TTaxDocument& d) {
      // Comes first, as it fills in a marriage lasting all year, and the two statuses below
      // replace that.
      MarriedAllYear(d, male, born, born);
      d.PersonalDetails.MaritalStatusStart = start;
      d.PersonalDetails.MaritalStatusEnd = 4;
      d.Allowances.Widows.HusbandDeathDate = "01/10/1999";
    };
  };
  // WARN_WIDOWED depends on being a widow at the start of the year, at either age.
  // WARN_RECENTLY_WIDOWED needs the higher age and is raised for either starting status. A man
  // gets neither, though his document holds the same date of death.
  ExpectWarnings(
      group,
      {
          {"a widow of working age", widow(0, WorkingAge, 4), {"WARN_WIDOWED"}},
          {"an elderly widow", widow(0, Elderly, 4), {"WARN_RECENTLY_WIDOWED", "WARN_WIDOWED"}},
          {"widowed during this year", widow(0, Elderly, 1), {"WARN_RECENTLY_WIDOWED"}},
          {"a widower", widow(1, Elderly, 4), {}},
      });
}

TEST_F(TWarnings, ChildrenPensionsAndMaintenance) {
  const TCodes group{"WARN_PEN_CONT", "WARN_NO_MCA",           "WARN_CTC",
                     "WARN_LONE_CTC", "WARN_MAINT_DEDUCT_NEW", "WARN_NO_MAINT_DEDUCT"};
  const auto maintenance = [](const char* born) {
    return [=](TTaxDocument& d) {
      d.PersonalDetails.DateOfBirth = born;
      // A penny is enough to count as maintenance paid, so these rows turn on the date of birth
      // alone.
      d.Outgoings.Other.MaintenancePayments = 0.01;
    };
  };
  const auto selfEmployed = [](const char* born) {
    return [=](TTaxDocument& d) {
      d.PersonalDetails.DateOfBirth = born;
      Business(d).Income.Turnover = 20000;
    };
  };
  // Both dates belong to the side they open or close. Born on C21 still counts as old enough for
  // the maintenance deduction, and one day later gives the opposite warning; born on F15 still
  // gets the pension warning, and one day earlier does not. Without a date of birth neither side
  // applies. Children turn WARN_NO_MCA into WARN_CTC for an elderly couple.
  ExpectWarnings(
      group,
      {
          {"an elderly couple without children",
           [](TTaxDocument& d) { MarriedAllYear(d, 1, Elderly, Elderly); },
           {"WARN_NO_MCA"}},
          {"an elderly couple with children",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 1, Elderly, Elderly);
             AddChild(d);
           },
           {"WARN_CTC"}},
          {"a young couple with children",
           [](TTaxDocument& d) {
             MarriedAllYear(d, 1, WorkingAge, WorkingAge);
             AddChild(d);
           },
           {}},
          {"a lone parent", [](TTaxDocument& d) { AddChild(d); }, {"WARN_LONE_CTC"}},
          {"maintenance, born on C21", maintenance("05/04/1935"), {"WARN_MAINT_DEDUCT_NEW"}},
          {"maintenance, born the day after", maintenance("06/04/1935"), {"WARN_NO_MAINT_DEDUCT"}},
          {"maintenance, no date of birth", maintenance(""), {}},
          {"self-employed, born on F15", selfEmployed("06/04/1926"), {"WARN_PEN_CONT"}},
          {"self-employed, born the day before", selfEmployed("05/04/1926"), {}},
          {"self-employed, no date of birth", selfEmployed(""), {}},
          {"self-employed with pension relief",
           [&](TTaxDocument& d) {
             // Builds the same self-employed document and applies it to d, so pension relief is
             // the thing that sets this row apart from one that warns. The capture by reference
             // holds, as the rows are run before this test returns.
             selfEmployed(WorkingAge)(d);
             d.Outgoings.Pension.SEPaymentsMade = 1000;
           },
           {}},
      });
}

// The limits of the amounts: gains against C57 less 1,000, tax of nothing
// against a penny or so.
TEST_F(TWarnings, SavingsGiftAidAndGainsAtTheirLimits) {
  const TCodes group{"WARN_CGT_TAX_FREE", "WARN_INTEREST",    "WARN_GIFT_AID",
                     "WARN_COVENANTS",    "WARN_NAT_SAVINGS", "WARN_DIVIDENDS"};
  // Savings taxed at the higher rate.
  const auto gains = [](double attributed) {
    return [=](TTaxDocument& d) {
      // The pay uses up the allowance and the lower bands, which leaves the 5,000 of interest to
      // be taxed at the higher rate.
      Job(d).TaxablePay = 40000;
      AddTaxedInterest(d, 5000);
      d.CapitalGains.AttributedGainsUK = attributed;
    };
  };
  // The gains limit is 7,200 - 1,000 = 6,200 and lies outside the warning: 6,200 is quiet, 6,199
  // is not. Small gains alone do not warn, as the row without higher-rate savings shows. Interest
  // is reported when there is no tax and dividends when there is some.
  ExpectWarnings(group,
                 {
                     {"gains at C57 - 1,000", gains(6200), {}},
                     {"a pound less", gains(6199), {"WARN_CGT_TAX_FREE"}},
                     {"less, without higher-rate savings",
                      [](TTaxDocument& d) { d.CapitalGains.AttributedGainsUK = 100; },
                      {}},
                     {"taxed interest and no tax",
                      [](TTaxDocument& d) { AddTaxedInterest(d, 1000); },
                      {"WARN_INTEREST"}},
                     {"gift aid above the tax",
                      [](TTaxDocument& d) {
                        // The tax on this pay is (5,000 - 4,385) x 10% = 61.50, while a gift of
                        // 780 is 1,000 before 22% tax and carries 220. With 20,000 of pay the tax
                        // is 3,252.90 and covers it.
                        Job(d).TaxablePay = 5000;
                        d.Outgoings.Other.GiftAidPayments = 780;
                      },
                      {"WARN_GIFT_AID"}},
                     {"gift aid within the tax",
                      [](TTaxDocument& d) {
                        Job(d).TaxablePay = 20000;
                        d.Outgoings.Other.GiftAidPayments = 780;
                      },
                      {}},
                     {"a penny of covenants",
                      [](TTaxDocument& d) {
                        Job(d).TaxablePay = 20000;
                        d.Outgoings.Other.CovenantPayments = 0.01;
                      },
                      {"WARN_COVENANTS"}},
                     {"a penny of ordinary account interest",
                      [](TTaxDocument& d) { d.Income.Savings.SavingsBonds.OrdinaryAccount = 0.01; },
                      {"WARN_NAT_SAVINGS"}},
                     {"dividends and tax",
                      [](TTaxDocument& d) {
                        Job(d).TaxablePay = 20000;
                        AddDividends(d, 1000);
                      },
                      {"WARN_DIVIDENDS"}},
                     {"dividends and no tax", [](TTaxDocument& d) { AddDividends(d, 1000); }, {}},
                 });
}

// Taxed interest 8 pence above the allowance: a tax of a penny or less.
TEST_F(TWarnings, TaxedInterestWithAPennyOfTax) {
  // The 0.08 above the allowance is taxed at 10%, which makes 0.008: less than a penny, but not
  // nothing.
  AddTaxedInterest(E.Doc, 4385.08);
  E.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  E.Recompute();
  const double tax = E.Engine.TOTTAX().TaxAfterReductions();
  // ASSERT ends the test here if the tax is not in this range, since the expectation below would
  // then say nothing about a tiny tax. The row with no tax at all does raise WARN_INTEREST.
  ASSERT_GT(tax, 0);
  ASSERT_LT(tax, 0.015);
  EXPECT_EQ(Warnings({"WARN_INTEREST"}), TCodes{});
}

// A business with a profit of 20,000 and, in some rows, one with a loss.
TEST_F(TWarnings, TradingLossesAndClass4Adjustments) {
  const TCodes group{"WARN_LOSSES", "WARN_NIC_ADJUSTMENTS", "WARN_NIC_CARRY_FORWARD",
                     "WARN_EXCESS_ADJUSTS"};
  // The loss and its offset belong to a second business, while the Class 4 losses and adjustments
  // are entered on the profitable one. That is why the two can disagree.
  const auto trades = [](double loss, double offset, double lossesForNic, double adjustments) {
    return [=](TTaxDocument& d) {
      Business(d).Income.Turnover = 20000;
      Business(d).NI.NICLossesFromOtherBusinesses = lossesForNic;
      Business(d).NI.NICOtherAdjustments = adjustments;
      // Without a loss there is no second business at all, instead of one with blank figures.
      if (loss == 0) return;
      TBusiness& losing = d.Income.SelfEmployment.Businesses.Add();
      // Expenses with no turnover make a loss of the same amount.
      losing.Income.OtherExpensesTotal = loss;
      losing.Losses.LossOffset = offset;
    };
  };
  // A loss of 3,000 not entered for Class 4 asks for an adjustment. Once it is entered there and
  // also set against other income, the adjustment warning gives way to the one on carrying
  // forward. Adjustments of 25,000 exceed the profit of 20,000.
  ExpectWarnings(
      group, {
                 {"a profit only", trades(0, 0, 0, 0), {}},
                 {"a loss not taken off for Class 4",
                  trades(3000, 0, 0, 0),
                  {"WARN_LOSSES", "WARN_NIC_ADJUSTMENTS"}},
                 {"a loss taken off, and set against other income",
                  trades(3000, 3000, 3000, 0),
                  {"WARN_LOSSES", "WARN_NIC_CARRY_FORWARD"}},
                 {"adjustments above the profits", trades(0, 0, 0, 25000), {"WARN_EXCESS_ADJUSTS"}},
             });
}

TEST_F(TWarnings, RentARoomAndMinisters) {
  const TCodes group{"WARN_QUERY_RAR", "WARN_MOR_EXCLUDE", "WARN_MOR_EXPENSES"};
  // The salary is 9,000 in each row, so it is the entry PaidAt8500OrMore that decides, not the
  // amount paid. Excluded items are queried when it is set and expenses when it is not.
  const auto minister = [](int paidAt8500, double excluded, double expenses) {
    return [=](TTaxDocument& d) {
      TMinistersOfReligion& m = d.Income.Employment.MinistersOfReligion;
      m.Income.SalaryOrStipend = 9000;
      m.Income.PaidAt8500OrMore = paidAt8500;
      m.Income.ExcludedItems = excluded;
      m.Expenses.BooksRelief = expenses;
    };
  };
  ExpectWarnings(
      group,
      {
          {"rent a room with rents",
           [](TTaxDocument& d) {
             // Either rents or holiday lets next to the claim bring the warning; the claim or the
             // rents alone do not.
             d.Income.Property.WithinRentARoom = 1;
             d.Income.Property.RentsAndOtherIncome = 3000;
           },
           {"WARN_QUERY_RAR"}},
          {"rent a room with holiday lets",
           [](TTaxDocument& d) {
             d.Income.Property.WithinRentARoom = 1;
             d.Income.Property.HolidayLetsIncome = 3000;
           },
           {"WARN_QUERY_RAR"}},
          {"rent a room alone", [](TTaxDocument& d) { d.Income.Property.WithinRentARoom = 1; }, {}},
          {"rents without rent a room",
           [](TTaxDocument& d) { d.Income.Property.RentsAndOtherIncome = 3000; },
           {}},
          {"paid at 8,500 with excluded items", minister(1, 100, 0), {"WARN_MOR_EXCLUDE"}},
          {"paid below with excluded items", minister(0, 100, 0), {}},
          {"paid below with expenses", minister(0, 0, 50), {"WARN_MOR_EXPENSES"}},
          {"paid at 8,500 with expenses", minister(1, 0, 50), {}},
      });
}

// A partner's property profit, and the losses set against other property,
// other income and carried back, of an allowable loss of 1,000.
TEST_F(TWarnings, PartnershipPropertyLosses) {
  const TCodes group{"WARN_PART_LOSSES_WRONG", "WARN_FURN_LOSSES", "WARN_PART_OVERLAP"};
  const auto partner = [](double profit, double property, double income, double back) {
    return [=](TTaxDocument& d) {
      TIndPartner& p = Partner(d);
      p.PartnershipName = "Smith and Co";
      p.LPAllocatedProfit = profit;
      p.LPAllowableLoss = 1000;
      p.LPLossSetAgainstOtherProperty = property;
      p.LPLossSetAgainstOtherIncome = income;
      p.LPLossToCarryBack = back;
    };
  };
  // 400 + 300 + 300 uses the loss of 1,000 exactly and is quiet, and a penny more raises
  // WARN_FURN_LOSSES. In the last row 400 stays within the loss but is more than the profit of
  // 300, so the other two codes come instead.
  ExpectWarnings(group,
                 {
                     {"the loss used exactly", partner(1000, 400, 300, 300), {}},
                     {"a penny more used", partner(1000, 400, 300, 300.01), {"WARN_FURN_LOSSES"}},
                     {"more set against property than its profit",
                      partner(300, 400, 0, 0),
                      {"WARN_PART_LOSSES_WRONG", "WARN_PART_OVERLAP"}},
                 });
}

TEST_F(TWarnings, CloggedLossesAndBusinessExpenses) {
  const TCodes group{"WARN_CLOGGED_LOSSES", "WARN_CGT_CLOGGED", "WARN_BUSINESS_EXPENSES"};
  ExpectWarnings(group,
                 {
                     {"a clogged loss used",
                      [](TTaxDocument& d) {
                        d.CapitalGains.Losses.CloggedLosses[0].BroughtForward = 500;
                        // The penny used sits in the second entry, where a look at the first one
                        // alone would miss it.
                        d.CapitalGains.Losses.CloggedLosses.Add().UsedThisYear = 0.01;
                      },
                      {"WARN_CLOGGED_LOSSES"}},
                     {"losses used against income",
                      [](TTaxDocument& d) { d.CapitalGains.Losses.UsedAgainstIncome = 50; },
                      {"WARN_CLOGGED_LOSSES"}},
                     {"a later asset with a clogged loss",
                      [](TTaxDocument& d) { d.CapitalGains.Assets.Add().CloggedLoss = 1; },
                      {"WARN_CGT_CLOGGED"}},
                     {"short accounts and a category",
                      [](TTaxDocument& d) {
                        Business(d).Income.Turnover = 10000;
                        Business(d).Income.ShortAccountsExpenses = 500;
                        // The second business holds both short accounts and a category of
                        // expenses, the mixture that warns. The first has short accounts only, so
                        // stopping after it would find nothing.
                        TBusiness& second = d.Income.SelfEmployment.Businesses.Add();
                        second.Income.ShortAccountsExpenses = 500;
                        second.Income.CostOfSalesTotal = 0.01;
                      },
                      {"WARN_BUSINESS_EXPENSES"}},
                     {"short accounts alone",
                      [](TTaxDocument& d) { Business(d).Income.ShortAccountsExpenses = 500; },
                      {}},
                 });
}

TEST_F(TWarnings, TheFlagStaysSetUntilTheReviewClearsIt) {
  E.Doc.Outgoings.Other.CovenantPayments = 10;
  // Asking a single question is enough to set AnyWarning.
  EXPECT_TRUE(Warn().WARN_COVENANTS());
  E.Doc.Outgoings.Other.CovenantPayments = 0;
  // The answer changes with the document, but a question answered with no does not take the flag
  // back, and neither does Recompute.
  EXPECT_FALSE(Warn().WARN_COVENANTS());
  EXPECT_FALSE(Warn().WARN_PART_DIVIDENDS());
  EXPECT_TRUE(Warn().AnyWarning);
  E.Recompute();
  EXPECT_TRUE(Warn().AnyWarning);
}
