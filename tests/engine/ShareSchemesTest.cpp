/*
 * Checks the taxable amounts from share options and shares acquired, and the relief for tax
 * already paid on the grant of an option. Events written into the document are summed by kind,
 * amounts entered elsewhere come off, and the net figure joins non-savings income, where the tax
 * it bears limits the relief. The tests fill the document first and then call Recompute before
 * asking for any figure.
 */
#include "EngineFixture.h"

#include "engine/TOTHSHARES.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TSHARESCHEMES.h"
#include "engine/TSORTINC.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTTAX.h"

#include <gtest/gtest.h>

// Hand-worked with the shipped constants (C7 0.10, C9 0.22, C11 0.40, C13
// 4,385) or with a basic band cut to 5,000 (F10 6,520 above F7 1,520).

namespace {

// Hands back a reference into the document, so events changed through it are the ones the engine
// sums after the next Recompute.
TShareSchemes& Schemes(TTaxDocument& doc) {
  return doc.Income.Employment.ShareSchemes;
}

}  // namespace

TEST(ShareSchemes, EachAmountLandsInItsOwnSum) {
  TEngineOnDocument e;
  TShareSchemes& s = Schemes(e.Doc);
  // The amounts differ from one another so that one added to the wrong sum shows up in the checks.
  // Index 0 is the blank event a new list starts with; Add appends a second one.
  TApprTaxableEvent& approved = s.ApprovedEvents[0];
  approved.TaxableAmount = 100;
  approved.TaxableAmountCancel = 200;
  approved.EnteredElsewhere = 10;
  TDiscTaxableEvent& discretionary = s.DiscretionaryEvents[0];
  discretionary.TaxableAmount = 300;
  discretionary.TaxableAmountCancel = 400;
  discretionary.EnteredElsewhere = 20;
  TUnapprTaxableEvent& unapproved = s.UnapprovedEvents[0];
  unapproved.GrantTaxableAmount = 500;
  unapproved.TaxableAmount = 600;
  unapproved.TaxableAmountCancel = 700;
  unapproved.EnteredElsewhere = 30;
  unapproved.IncomeTaxAlreadyPaid = 40;
  TUnapprTaxableEvent& second = s.UnapprovedEvents.Add();
  second.TaxableAmount = 1000;
  second.IncomeTaxAlreadyPaid = 60;
  TEnterpriseManagementIncentiveEvent& emi = s.EMIEvents[0];
  emi.TaxableAmount = 800;
  emi.TaxableAmountCancel = 900;
  emi.EnteredElsewhere = 50;
  TApprovedAllEmployeeEvent& plan = s.AllEmployeeEvents[0];
  plan.TaxableAmount = 2000;
  plan.EnteredElsewhere = 60;
  TAcqTaxableEvent& acquired = s.AcquiredEvents[0];
  // Without this tick the 3,000 would be in no taxable sum, though the 70 entered elsewhere would
  // still come off.
  acquired.AsPaymentFromJob = 1;
  acquired.TaxableAmount = 3000;
  acquired.EnteredElsewhere = 70;
  e.Recompute();

  TSHARESCHEMES& c = e.Engine.SHARESCHEMES();
  EXPECT_EQ(c.ApprovedSavingsRelatedExercise(), 100);
  EXPECT_EQ(c.ApprovedSavingsRelatedCancellation(), 200);
  EXPECT_EQ(c.ApprovedSavingsRelatedAlreadyIncluded(), 10);
  EXPECT_EQ(c.ApprovedDiscretionaryExercise(), 300);
  EXPECT_EQ(c.ApprovedDiscretionaryCancellation(), 400);
  EXPECT_EQ(c.ApprovedDiscretionaryAlreadyIncluded(), 20);
  EXPECT_EQ(c.UnapprovedGrant(), 500);
  // Both unapproved events count, 600 + 1,000, as do both amounts of tax paid on grant, 40 + 60 =
  // 100.
  EXPECT_EQ(c.UnapprovedExercise(), 1600);
  EXPECT_EQ(c.UnapprovedCancellation(), 700);
  EXPECT_EQ(c.UnapprovedAlreadyIncluded(), 30);
  EXPECT_EQ(c.IncomeTaxPaidOnGrantOfYourOption(), 100);
  EXPECT_EQ(c.EnterpriseManagementIncentiveExercise(), 800);
  EXPECT_EQ(c.EnterpriseManagementIncentiveCancellation(), 900);
  EXPECT_EQ(c.EnterpriseManagementIncentiveAlreadyIncluded(), 50);
  // The tax paid on grant is no taxable amount.
  EXPECT_EQ(c.OptionsTaxableAmount(), 5500);
  // The all-employee plan is counted with the shares acquired and not with the options: 2,000 +
  // 3,000 = 5,000, and 60 + 70 = 130 already included.
  EXPECT_EQ(c.SharesAcquiredTaxableAmount(), 5000);
  EXPECT_EQ(c.TaxableAmount(), 10500);
  EXPECT_EQ(c.OptionsAlreadyIncluded(), 110);
  EXPECT_EQ(c.SharesAcquiredAlreadyIncluded(), 130);
  EXPECT_EQ(c.AlreadyIncluded(), 240);
  // 10,500 less 240 gives 10,260, and the same figure must reach the sorting of income.
  EXPECT_EQ(c.TotalTaxableAmountShareOptions(), 10260);
  EXPECT_EQ(e.Engine.SORTINC().ShareSchemeGains(), 10260);
}

// An acquisition counts in each sum whose choice is ticked; its amount
// entered elsewhere is always taken off.
TEST(ShareSchemes, AcquiredSharesCountOnceForEachChoiceTicked) {
  struct Case {
    const char* What;
    int Payment, Benefit, Owned;
    double FromEmployment, AsBenefits, PostAcquisition, Taxable, Net;
  };
  // The net amount is the taxable sum less 200 with no floor, so an event with nothing ticked
  // gives 0 - 200 = -200. With two ticks the 1,000 is taken twice but the 200 once: 2,000 - 200 =
  // 1,800.
  const Case cases[] = {
      {"as payment from the job", 1, 0, 0, 1000, 0, 0, 1000, 800},
      {"from shares owned", 0, 0, 1, 0, 0, 1000, 1000, 800},
      {"two choices ticked count twice", 1, 1, 0, 1000, 1000, 0, 2000, 1800},
      {"none ticked counts nothing but is still taken off", 0, 0, 0, 0, 0, 0, 0, -200},
      {"only 1 is a tick", 2, -1, 0, 0, 0, 0, 0, -200},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TAcqTaxableEvent& event = Schemes(e.Doc).AcquiredEvents[0];
    event.AsPaymentFromJob = c.Payment;
    event.AsBenefitFromJob = c.Benefit;
    event.FromSharesOwned = c.Owned;
    event.TaxableAmount = 1000;
    event.EnteredElsewhere = 200;
    e.Recompute();
    TOTHSHARES& o = e.Engine.OTHSHARES();
    // The tick is compared with exactly 1, so 2 and -1 count as unticked; a plain test for
    // non-zero would fail the last case.
    EXPECT_EQ(o.IsAsPaymentFromJob(event), c.Payment == 1) << c.What;
    EXPECT_EQ(o.SharesAcquiredFromYourEmployment(), c.FromEmployment) << c.What;
    EXPECT_EQ(o.SharesAcquiredAsBenefits(), c.AsBenefits) << c.What;
    EXPECT_EQ(o.PostAcquisitionCharges(), c.PostAcquisition) << c.What;
    EXPECT_EQ(o.TaxableAmount(), c.Taxable) << c.What;
    EXPECT_EQ(o.AlreadyIncluded(), 200) << c.What;
    EXPECT_EQ(e.Engine.SHARESCHEMES().TotalTaxableAmountShareOptions(), c.Net) << c.What;
  }
}

TEST(ShareSchemes, NoEventsGiveNothing) {
  using TCell = double (TSHARESCHEMES::*)();
  // Member pointers let one loop ask each figure in both states, with blank events and with empty
  // lists.
  const TCell cells[] = {
      &TSHARESCHEMES::ApprovedSavingsRelatedExercise,
      &TSHARESCHEMES::ApprovedDiscretionaryCancellation,
      &TSHARESCHEMES::UnapprovedGrant,
      &TSHARESCHEMES::IncomeTaxPaidOnGrantOfYourOption,
      &TSHARESCHEMES::EnterpriseManagementIncentiveExercise,
      &TSHARESCHEMES::TaxableAmount,
      &TSHARESCHEMES::AlreadyIncluded,
      &TSHARESCHEMES::TotalTaxableAmountShareOptions,
      &TSHARESCHEMES::TaxOnShareGains,
      &TSHARESCHEMES::ReliefForTaxPaidOnGrant,
  };
  // New lists hold one blank event each; cleared lists hold none.
  for (const bool cleared : {false, true}) {
    TEngineOnDocument e;
    // The pay puts taxable income well into the higher band, so a zero tax on share gains comes
    // from there being no gains and not from there being no tax.
    e.Job().TaxablePay = 50000;
    if (cleared) {
      TShareSchemes& s = Schemes(e.Doc);
      s.ApprovedEvents.Clear();
      s.DiscretionaryEvents.Clear();
      s.UnapprovedEvents.Clear();
      s.AcquiredEvents.Clear();
      s.EMIEvents.Clear();
      s.AllEmployeeEvents.Clear();
    }
    e.Recompute();
    for (const TCell cell : cells) EXPECT_EQ((e.Engine.SHARESCHEMES().*cell)(), 0) << cleared;
    EXPECT_EQ(e.Engine.OTHSHARES().TaxableAmount(), 0) << cleared;
  }
}

TEST(ShareSchemes, ReliefForTaxPaidOnGrant) {
  struct Case {
    const char* What;
    bool NarrowBand;
    double Pay, Exercise, EnteredElsewhere, PaidOnGrant;
    double Net, AtHigher, AtBasic, AtStarting, Tax, Relief;
  };
  // The gains are treated as the top slice of income and fill the bands from the highest down. In
  // the first case 4,000 x 0.40 + 5,000 x 0.22 + 1,000 x 0.10 = 2,800. Relief is the smaller of
  // that tax and the amount paid on grant, so 500 paid gives 500 and 5,000 paid gives 2,800. With
  // only 615 left taxable the tax is 61.50, which caps the 900 paid.
  const Case cases[] = {
      // Non-savings taxable 4,905 + 10,000 - 4,385 = 10,520: 1,520 starting,
      // 5,000 basic and 4,000 above; the gains take the top 10,000 of it.
      {"split over the three bands, relief as paid", true, 4905, 10000, 0, 500, //
       10000, 4000, 5000, 1000, 1600 + 1100 + 100, 500},
      {"relief capped by the tax the gains bear", true, 4905, 10000, 0, 5000, //
       10000, 4000, 5000, 1000, 2800, 2800},
      // 50,615 taxable: 22,215 above the band takes all of the gains.
      {"all in the higher band", false, 50000, 5000, 0, 300, //
       5000, 5000, 0, 0, 2000, 300},
      // Gains of 5,000, but only 615 of income is left taxable after the allowance.
      {"gains above what is left taxable", false, 0, 5000, 0, 900, //
       5000, 0, 0, 615, 61.50, 61.50},
      {"nothing paid on grant", false, 50000, 5000, 0, 0, //
       5000, 5000, 0, 0, 2000, 0},
      // The net amount still reduces the income; a negative tax on it is no
      // relief.
      {"entered elsewhere above the taxable amount", false, 20000, 1000, 3000, 400, //
       -2000, -2000, 0, 0, -800, 0},
      {"entered elsewhere above, nothing paid on grant", false, 20000, 1000, 3000, 0, //
       -2000, -2000, 0, 0, -800, 0},
  };
  for (const auto& c : cases) {
    // The narrow band lets modest amounts reach all three rates; with the shipped 28,400 the first
    // two cases would have nothing in the higher band.
    TEngineOnDocument e(c.NarrowBand ? WithLine("F10=28400", "F10=6520") : ShippedText());
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    TUnapprTaxableEvent& event = Schemes(e.Doc).UnapprovedEvents[0];
    event.TaxableAmount = c.Exercise;
    event.EnteredElsewhere = c.EnteredElsewhere;
    event.IncomeTaxAlreadyPaid = c.PaidOnGrant;
    e.Recompute();
    TSHARESCHEMES& s = e.Engine.SHARESCHEMES();
    EXPECT_NEAR(s.TotalTaxableAmountShareOptions(), c.Net, Penny) << c.What;
    // The net gains are added to pay even when negative: 20,000 - 2,000 = 18,000 in the last two
    // cases.
    EXPECT_NEAR(e.Engine.SORTINC().NonSavingsIncome(), c.Pay + c.Net, Penny) << c.What;
    EXPECT_NEAR(s.ShareGainsAtHigherRate(), c.AtHigher, Penny) << c.What;
    EXPECT_NEAR(s.ShareGainsAtBasicRate(), c.AtBasic, Penny) << c.What;
    EXPECT_NEAR(s.ShareGainsAtStartingRate(), c.AtStarting, Penny) << c.What;
    // A net amount of -2,000 falls wholly in the higher-rate slice and gives -2,000 x 0.40 = -800,
    // and the relief below must then be 0, not negative.
    EXPECT_NEAR(s.TaxOnShareGains(), c.Tax, Penny) << c.What;
    EXPECT_NEAR(s.ReliefForTaxPaidOnGrant(), c.Relief, Penny) << c.What;
    // These cases have no foreign income, so the combined relief must equal the share scheme
    // relief alone.
    EXPECT_NEAR(e.Engine.TOTTAX().ForeignAndShareSchemeReliefs(), c.Relief, Penny) << c.What;
  }
}
