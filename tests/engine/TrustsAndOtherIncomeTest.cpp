/*
 * Checks how income from trusts and estates is grossed up and how other income is settled, and
 * that both reach the income sort and the tax paid. Trust and estate kinds are entered net and
 * divided by the constant of their rate; the difference is the tax. The kinds are tried one at a
 * time through a table of member pointers, then together to see where the totals go. Other income
 * is entered as items, and the choice between gross and net plus tax is made on their sums.
 */
#include "EngineFixture.h"

#include "engine/TAllOthInc.h"
#include "engine/TEstates.h"
#include "engine/TSORTINC.h"
#include "engine/TTRUSTS.h"
#include "engine/TTaxPaid.h"

#include <gtest/gtest.h>

#include <vector>

// Shipped divisors: F11 0.78, F12 0.66, F8 0.80, H7 0.90.

namespace {

// One kind of trust or estate income: what is entered and its three cells.
template <class C> struct TKindCase {
  const char* What;
  // Points to the field of the document to fill in; the three pointers below are the cells that
  // must answer for it, so a row that mixes two kinds fails.
  double TOtherIncome::*Entered;
  double (C::*Received)();
  double (C::*Taxable)();
  double (C::*TaxPaid)();
  double Amount, TaxableAmount, Tax;
};

// The calculator is passed as the engine's accessor, since a new engine is built for each row. C
// and N are deduced from the array, so the table has to be passed as an array and not as a
// pointer.
template <class C, std::size_t N>
void ExpectEachKindGrossed(C& (TFiscora::*calculator)(), const TKindCase<C> (&cases)[N]) {
  for (const auto& c : cases) {
    TEngineOnDocument e;
    // This is the one kind filled in, so the total taxable amount checked at the end must equal
    // that kind's own.
    e.Doc.Income.OtherIncome.*c.Entered = c.Amount;
    C& calc = (e.Engine.*calculator)();
    // The amount received is handed on unchanged and compared exactly; the next two come from a
    // division and need the tolerance.
    EXPECT_EQ((calc.*c.Received)(), c.Amount) << c.What;
    EXPECT_NEAR((calc.*c.Taxable)(), c.TaxableAmount, Penny) << c.What;
    EXPECT_NEAR((calc.*c.TaxPaid)(), c.Tax, Penny) << c.What;
    EXPECT_NEAR(calc.TotalTaxableAmount(), c.TaxableAmount, Penny) << c.What;
  }
}

}  // namespace

TEST(TrustsAndEstates, EachKindIsGrossedByTheDivisorOfItsRate) {
  using T = TTRUSTS;
  // A net 780 at the basic rate is 780 / 0.78 = 1,000 gross, with 220 of tax; 660 / 0.66 gives
  // 1,000 and 340.
  const TKindCase<T> trusts[] = {
      {"basic rate", &TOtherIncome::TrustBasicRateIncome, &T::BasicRateIncomeReceivable,
       &T::BasicRateTaxableAmount, &T::BasicRateTaxPaid, 780, 1000, 220},
      {"rate applicable to trusts", &TOtherIncome::TrustRateIncome, &T::TrustRateIncomeReceivable,
       &T::TrustRateTaxableAmount, &T::TrustRateTaxPaid, 660, 1000, 340},
      {"savings rate", &TOtherIncome::TrustSavingsRateIncome, &T::SavingsRateIncomeReceivable,
       &T::SavingsRateTaxableAmount, &T::SavingsRateTaxPaid, 800, 1000, 200},
      {"dividend rate", &TOtherIncome::TrustDividendRateIncome, &T::DividendRateIncomeReceivable,
       &T::DividendRateTaxableAmount, &T::DividendRateTaxPaid, 900, 1000, 100},
  };
  ExpectEachKindGrossed(&TFiscora::TRUSTS, trusts);

  using E = TEstates;
  // The amounts differ from row to row: 1,560 / 0.78 = 2,000 with 440 of tax, and 450 / 0.90 = 500
  // with 50.
  const TKindCase<E> estates[] = {
      {"basic rate", &TOtherIncome::EstateBasicRateIncome, &E::BasicRateIncomeReceivable,
       &E::BasicRateTaxableAmount, &E::BasicRateTaxPaid, 780, 1000, 220},
      {"savings rate", &TOtherIncome::EstateSavingsRateIncome, &E::SavingsRateIncomeReceivable,
       &E::SavingsRateTaxableAmount, &E::SavingsRateTaxPaid, 400, 500, 100},
      {"repayable dividend rate", &TOtherIncome::EstateDividendRateIncome,
       &E::RepayableDividendRateIncomeReceivable, &E::RepayableDividendRateTaxableAmount,
       &E::RepayableDividendRateTaxPaid, 450, 500, 50},
      {"non-repayable basic rate", &TOtherIncome::EstateNonRepayableBasicRateIncome,
       &E::NonRepayableBasicRateIncomeReceivable, &E::NonRepayableBasicRateTaxableAmount,
       &E::NonRepayableBasicRateTaxPaid, 1560, 2000, 440},
      {"non-repayable savings rate", &TOtherIncome::EstateNonRepayableSavingsRateIncome,
       &E::NonRepayableSavingsRateIncomeReceivable, &E::NonRepayableSavingsRateTaxableAmount,
       &E::NonRepayableSavingsRateTaxPaid, 80, 100, 20},
      {"non-repayable dividend rate", &TOtherIncome::EstateNonRepayableDividendRateIncome,
       &E::NonRepayableDividendRateIncomeReceivable, &E::NonRepayableDividendRateTaxableAmount,
       &E::NonRepayableDividendRateTaxPaid, 90, 100, 10},
  };
  ExpectEachKindGrossed(&TFiscora::Estates, estates);
}

// The sort and the tax paid take each kind where its rate puts it; the tax of
// the dividend kinds and the non-repayable estate kinds is never paid back.
TEST(TrustsAndEstates, EveryKindAtOnceReachesTheIncomeSortAndTheTaxPaid) {
  TEngineOnDocument e;
  TOtherIncome& o = e.Doc.Income.OtherIncome;
  // Each net amount below grosses up to 1,000, so the totals count kinds: four for trusts and six
  // for estates.
  o.TrustBasicRateIncome = 780;
  o.TrustRateIncome = 660;
  o.TrustSavingsRateIncome = 800;
  o.TrustDividendRateIncome = 900;
  o.EstateBasicRateIncome = 780;
  o.EstateSavingsRateIncome = 800;
  o.EstateDividendRateIncome = 900;
  o.EstateNonRepayableBasicRateIncome = 780;
  o.EstateNonRepayableSavingsRateIncome = 800;
  o.EstateNonRepayableDividendRateIncome = 900;
  e.Recompute();

  EXPECT_NEAR(e.Engine.TRUSTS().TotalTaxableAmount(), 4000, Penny);
  EXPECT_NEAR(e.Engine.Estates().TotalTaxableAmount(), 6000, Penny);
  TSORTINC& sort = e.Engine.SORTINC();
  EXPECT_NEAR(sort.NonSavingsFromTrustsAndEstates(), 3000, Penny);
  // One trust kind and two estate kinds, the non-repayable one included, make up these 3,000 of
  // savings; the dividends are made up the same way.
  EXPECT_NEAR(sort.SavingsFromTrustsAndEstates(), 3000, Penny);
  EXPECT_NEAR(sort.DividendsFromTrustsAndEstates(), 3000, Penny);
  TTaxPaid& paid = e.Engine.TaxPaid();
  // The trusts' 760 leaves out the 100 on the dividend kind. The estates' 520 is made of the
  // basic, savings and repayable dividend kinds, without the non-repayable ones.
  EXPECT_NEAR(paid.TrustsTaxDeducted(), 220 + 340 + 200, Penny);
  EXPECT_NEAR(paid.EstatesTaxDeducted(), 220 + 200 + 100, Penny);
}

TEST(OtherIncome, TheGrossEnteredOrNetPlusTaxIsChosenOnTheTotals) {
  struct TItem {
    double Tax, Net, Gross;
  };
  struct Case {
    const char* What;
    std::vector<TItem> Items;
    double LossesUsed;
    double BeforeTax, UsedThisYear, AfterLosses;
  };
  // A gross amount in one item displaces the net and tax of the others: 50 counts and 22 + 78 does
  // not. Losses are used up to the income and no further, so 500 against 300 uses 300 and leaves
  // 0.
  const Case cases[] = {
      {"no items", {}, 0, 0, 0, 0},
      {"net and tax only", {{22, 78, 0}, {10, 40, 0}}, 0, 150, 0, 150},
      {"a gross next to net and tax: the gross alone", {{22, 78, 0}, {0, 0, 50}}, 0, 50, 0, 50},
      {"losses above the income", {{0, 0, 300}}, 500, 300, 300, 0},
      {"losses below the income", {{22, 78, 0}}, 40, 100, 40, 60},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TOtherIncome& o = e.Doc.Income.OtherIncome;
    // A new document already holds one item, which has to go for the row without items and so that
    // Add starts from an empty list.
    o.OtherItems.Clear();
    for (const TItem& i : c.Items) {
      TOtherIncomeItem& item = o.OtherItems.Add();
      item.TaxDeducted = i.Tax;
      item.AmountAfterTax = i.Net;
      item.AmountBeforeTax = i.Gross;
    }
    o.LossesUsed = c.LossesUsed;
    e.Recompute();
    TAllOthInc& other = e.Engine.AllOthInc();
    EXPECT_DOUBLE_EQ(other.AmountBeforeTax(), c.BeforeTax) << c.What;
    EXPECT_DOUBLE_EQ(other.LossesUsedThisYear(), c.UsedThisYear) << c.What;
    EXPECT_DOUBLE_EQ(other.OtherIncomeAfterLosses(), c.AfterLosses) << c.What;
    EXPECT_DOUBLE_EQ(e.Engine.SORTINC().OtherIncome(), c.AfterLosses) << c.What;
  }
}

TEST(OtherIncome, TheTaxDeductedCountsWhateverAmountIsChosen) {
  TEngineOnDocument e;
  TOtherIncome& o = e.Doc.Income.OtherIncome;
  o.OtherItems[0].TaxDeducted = 22;
  o.OtherItems[0].AmountAfterTax = 78;
  // The gross of 50 is now the amount chosen, yet the 22 deducted from the first item must still
  // reach the tax paid.
  o.OtherItems.Add().AmountBeforeTax = 50;
  e.Recompute();
  EXPECT_DOUBLE_EQ(e.Engine.AllOthInc().NetAndTax(), 100);
  EXPECT_DOUBLE_EQ(e.Engine.AllOthInc().TaxDeducted(), 22);
  EXPECT_DOUBLE_EQ(e.Engine.TaxPaid().OtherIncomeTaxDeducted(), 22);
}
