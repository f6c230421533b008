/*
 * Checks the two property calculations, holiday lettings and other rentals, and the year's result
 * that is built from them. Entries go into the document's Property section, Recompute makes the
 * engine take them up, and the results are read from the engine. Holiday lettings pass a profit on
 * to other property income, but a loss only as far as the taxpayer sets it there. The result then
 * meets losses brought forward, leaving either a profit or a loss to carry on.
 */
#include "EngineFixture.h"

#include "engine/THOLLETS.h"
#include "engine/TOtherRentals.h"
#include "engine/TPROPRTY.h"
#include "engine/TSORTINC.h"

#include <gtest/gtest.h>

TEST(Property, AnExpensesTotalAboveZeroStandsForTheCategories) {
  struct Case {
    const char* What;
    double Total, EachCategory, Expenses;
  };
  // Six categories of 500 make 3,000. A total above 0 replaces that sum and is not added to it; 0
  // or a negative total is ignored.
  const Case cases[] = {
      {"the total over the categories", 2000, 500, 2000},
      {"no total: the categories", 0, 500, 3000},
      {"a negative total: the categories", -100, 500, 3000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TProperty& p = e.Doc.Income.Property;
    p.HolidayLetsExpensesTotal = p.ExpensesTotal = c.Total;
    // Pointers to members let one loop fill both sets of categories, six for holiday lettings and
    // six for other rentals, so both calculations are held to the same rule.
    for (double TProperty::*category :
         {&TProperty::HolidayLetsRentRates, &TProperty::HolidayLetsRepairs,
          &TProperty::HolidayLetsFinanceCharges, &TProperty::HolidayLetsLegalCosts,
          &TProperty::HolidayLetsServicesCosts, &TProperty::HolidayLetsOtherExpenses,
          &TProperty::RentRates, &TProperty::Repairs, &TProperty::FinanceCharges,
          &TProperty::LegalCosts, &TProperty::ServicesCosts, &TProperty::OtherExpenses})
      p.*category = c.EachCategory;
    e.Recompute();
    EXPECT_DOUBLE_EQ(e.Engine.HOLLETS().TotalExpenses(), c.Expenses) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.OtherRentals().TotalExpenses(), c.Expenses) << c.What;
  }
}

// Income 10,000, expenses 4,000, private use 300, balancing charges 200,
// capital allowances 1,500 or 7,000.
TEST(Property, OnlyAHolidayLettingsProfitReachesOtherPropertyIncome) {
  struct Case {
    const char* What;
    double CapitalAllowances, LossAgainstOtherProperty;
    double ProfitOrLoss, Profit, Loss, OtherPropertyAdjusted;
  };
  // 10,000 - 4,000 + 300 + 200 is 6,500, less 1,500 or 7,000 of allowances. In the last row the
  // 500 set off brings the year's result from -500 to 0 and other property income from 2,000 to
  // 1,500, while LossForYear still reports the full 500.
  const Case cases[] = {
      {"a profit", 1500, 0, 5000, 5000, 0, 5000 + 2000},
      {"a loss", 7000, 0, -500, 0, 500, 2000},
      {"a loss set against other property", 7000, 500, -500, 0, 500, 1500},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TProperty& p = e.Doc.Income.Property;
    p.HolidayLetsIncome = 10000;
    p.HolidayLetsRepairs = 4000;
    p.HolidayLetsPrivateUse = 300;
    p.HolidayLetsBalancingCharges = 200;
    p.HolidayLetsCapitalAllowances = c.CapitalAllowances;
    p.HolidayLetsLossAgainstOtherPropertyIncome = c.LossAgainstOtherProperty;
    p.RentsAndOtherIncome = 2000;
    e.Recompute();
    THOLLETS& hol = e.Engine.HOLLETS();
    EXPECT_DOUBLE_EQ(hol.ProfitOrLossForYear(), c.ProfitOrLoss) << c.What;
    EXPECT_DOUBLE_EQ(hol.ProfitForYear(), c.Profit) << c.What;
    EXPECT_DOUBLE_EQ(hol.LossForYear(), c.Loss) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.OtherRentals().AdjustedProfitOrLoss(), c.OtherPropertyAdjusted)
        << c.What;
  }
}

TEST(Property, OtherPropertyIncomeAdditionsAndReductions) {
  TEngineOnDocument e;
  TProperty& p = e.Doc.Income.Property;
  p.RentsAndOtherIncome = 6000;
  p.ChargeablePremiums = 1000;
  p.ReversePremiums = 500;
  p.ExpensesTotal = 1200;
  p.PrivateUse = 100;
  p.BalancingCharges = 50;
  p.RentARoomExempt = 400;
  p.CapitalAllowances = 300;
  p.WearAndTear = 200;
  // A holiday lettings loss set off here is one of the reductions: 400 + 300 + 200 + 100 is 1,000.
  // The result is 7,500 - 1,200 + 150 - 1,000, or 5,450.
  p.HolidayLetsLossAgainstOtherPropertyIncome = 100;
  e.Recompute();
  TOtherRentals& other = e.Engine.OtherRentals();
  EXPECT_DOUBLE_EQ(other.TotalIncome(), 7500);
  EXPECT_DOUBLE_EQ(other.NetProfit(), 6300);
  EXPECT_DOUBLE_EQ(other.TotalTaxAdditions(), 150);
  EXPECT_DOUBLE_EQ(other.TotalTaxReductions(), 1000);
  EXPECT_DOUBLE_EQ(other.AdjustedProfitOrLoss(), 5450);
  EXPECT_DOUBLE_EQ(e.Engine.SORTINC().PropertyProfits(), 5450);
}

TEST(Property, LossesBroughtForwardAndTheLossToCarryForward) {
  struct Case {
    const char* What;
    double Rents, Expenses, BroughtForward, AgainstTotalIncome;
    double Profit, CarriedForward;
  };
  // Profit and loss carried forward are never both above 0. In the second row the year's loss of
  // 1,000, less 200 set against total income, joins the 500 brought forward to make 1,300. In the
  // fourth, 1,000 of profit uses up part of 1,500 and leaves 500.
  const Case cases[] = {
      {"a profit above the losses", 5000, 0, 2000, 0, 3000, 0},
      {"a loss adds to the losses", 0, 1000, 500, 200, 0, 1300},
      {"a profit equal to the losses", 1000, 0, 1000, 0, 0, 0},
      {"a profit below the losses", 1000, 0, 1500, 0, 0, 500},
      {"nothing", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TProperty& p = e.Doc.Income.Property;
    p.RentsAndOtherIncome = c.Rents;
    p.ExpensesTotal = c.Expenses;
    p.LossBroughtForward = c.BroughtForward;
    p.LossAgainstTotalIncome = c.AgainstTotalIncome;
    e.Recompute();
    TPROPRTY& property = e.Engine.PROPRTY();
    EXPECT_DOUBLE_EQ(property.ProfitForYear(), c.Profit) << c.What;
    EXPECT_DOUBLE_EQ(property.LossToCarryForwardToFollowingYear(), c.CarriedForward) << c.What;
  }
}
