/*
 * Checks income tax from the document's entries through to the tax at the bands. Each test fills a
 * document, recomputes, and reads the calculators: income is sorted into categories, deductions
 * and allowances are set off against them, and what remains is stacked into the rate bands.
 * Because some results are memoised, a document edited after a read needs another recompute before
 * those results follow it. The last tests cover an engine with no document and one with no
 * constants.
 */
#include "EngineFixture.h"

#include "engine/TAJOB.h"
#include "engine/TALLOWS.h"
#include "engine/TDIVIDENDS.h"
#include "engine/TINTEREST.h"
#include "engine/TNATSAV.h"
#include "engine/TPersonal.h"
#include "engine/TSETOFFDEDS.h"
#include "engine/TSORTINC.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"

#include <gtest/gtest.h>

#include <algorithm>

// Hand-worked with the shipped constants: F7 1,520, F10 28,400 (basic band
// 26,880 above the starting band), C7 0.10, C8 0.20, C9 0.22, C10 0.325,
// C11 0.40, F8 0.80, H7 0.90, C13 4,385.

// D comes from gifts of investments alone: a non-resident who claims no UK
// allowances has none, so D can be below C13.
TEST(IncomeTax, DeductionsAreSetOffInOrderAndTheSlicesStackedIntoTheBands) {
  // The first row of numbers in each case is input and the second is expected output. Savings and
  // dividends are gross amounts, since they are added to the other income as they stand when
  // taxable income is checked.
  struct Case {
    const char* What;
    double NonSavings, LumpSums, Savings, Dividends, D, DeficiencyRelief;
    double NonSavingsTaxable, LumpSumsTaxable, SavingsTaxable, DividendsTaxable, Tax;
  };
  // D comes first off non-savings income above F7, then off lump sums, and only then off the
  // non-savings income within the starting band. With 3,000 of pay, 2,000 of lump sums and D of
  // 2,500, 1,480 comes off the pay, leaving 1,520, and the other 1,020 leaves 980 of lump sums.
  // The bands are filled in a different order: non-savings, savings, dividends, with lump sums on
  // top.
  const Case cases[] = {
      {"D against non-savings income above F7", 10000, 0, 0, 0, 4385, 0, //
       5615, 0, 0, 0, 152 + 4095 * 0.22},
      {"non-savings below F7 less D", 1200, 0, 0, 0, 500, 0, //
       700, 0, 0, 0, 70},
      {"savings take what categories 1 and 2 leave", 1000, 0, 5000, 0, 4385, 0, //
       0, 0, 1615, 0, 152 + 95 * 0.20},
      {"lump sums before the starting band", 3000, 2000, 0, 0, 2500, 0, //
       1520, 980, 0, 0, 152 + 980 * 0.22},
      {"D above total income", 3000, 0, 1000, 0, 5000, 0, //
       0, 0, 0, 0, 0},
      {"dividends only", 0, 0, 0, 8000, 4385, 0, //
       0, 0, 0, 3615, 361.50},
      {"non-savings through every band", 30000, 0, 0, 0, 0, 0, //
       30000, 0, 0, 0, 6705.60},
      {"savings use the starting band left over", 1000, 0, 2000, 0, 0, 0, //
       1000, 0, 2000, 0, 100 + 52 + 296},
      {"dividends fill the top of the basic band", 28000, 0, 0, 2000, 0, 0, //
       28000, 0, 0, 2000, 152 + 5825.60 + 40 + 520},
      {"lump sums above the basic band", 28000, 2000, 0, 0, 0, 0, //
       28000, 2000, 0, 0, 152 + 5825.60 + 88 + 640},
      {"lump sums alone use the starting band", 0, 5000, 0, 0, 0, 0, //
       0, 5000, 0, 0, 152 + 765.60},
      {"savings cross the starting and basic bands", 1000, 0, 28000, 0, 0, 0, //
       1000, 0, 28000, 0, 100 + 52 + 26880 * 0.20 + 600 * 0.40},
      {"deficiency relief extends the basic band", 30000, 0, 0, 0, 0, 1000, //
       30000, 0, 0, 0, 152 + 27880 * 0.22 + 600 * 0.40},
      {"nothing", 0, 0, 0, 0, 0, 0, //
       0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A new engine and document for each case keep the jobs, interest and dividends added for one
    // case out of the next.
    TEngineOnDocument e;
    e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
    e.Doc.Outgoings.Other.GiftsOfInvestments = c.D;
    e.Job().TaxablePay = c.NonSavings;
    AddBoxR(e.Job(), c.LumpSums);
    AddTaxedInterest(e.Doc, c.Savings);
    AddDividends(e.Doc, c.Dividends);
    // This widens the basic band and is not a deduction. With 1,000 the band becomes 27,880, so
    // pay of 30,000 has 600 left at the higher rate where it would otherwise have 1,600.
    e.Doc.Income.Savings.LifeInsurance.DeficiencyRelief = c.DeficiencyRelief;
    e.Recompute();
    TSETOFFDEDS& s = e.Engine.SETOFFDEDS();
    EXPECT_NEAR(s.DeductionsAndAllowances(), c.D, Penny) << c.What;
    EXPECT_NEAR(s.NonSavingsTaxable(), c.NonSavingsTaxable, Penny) << c.What;
    EXPECT_NEAR(s.LumpSumsAndGainsTaxable(), c.LumpSumsTaxable, Penny) << c.What;
    EXPECT_NEAR(s.SavingsTaxable(), c.SavingsTaxable, Penny) << c.What;
    EXPECT_NEAR(s.DividendsTaxable(), c.DividendsTaxable, Penny) << c.What;
    const double income = c.NonSavings + c.LumpSums + c.Savings + c.Dividends;
    // Taxable income stops at 0: D of 5,000 against income of 4,000 leaves nothing and carries no
    // negative amount into the bands.
    EXPECT_NEAR(s.TaxableIncome(), std::max(0.0, income - c.D), Penny) << c.What;
    EXPECT_NEAR(e.Engine.TAXBANDS().IncomeTaxAtBands(), c.Tax, Penny) << c.What;
  }
}

TEST(IncomeTax, TheBandPartsOfEachSlice) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.NonResidence.ClaimingNonResidence = 1;
  e.Job().TaxablePay = 27000;
  AddTaxedInterest(e.Doc, 1000);
  AddDividends(e.Doc, 2000);
  AddBoxR(e.Job(), 500);
  e.Recompute();
  TTAXBANDS& b = e.Engine.TAXBANDS();
  // No deficiency relief is entered, so the extended band equals the plain one. Pay of 27,000 uses
  // the 1,520 starting band and 25,480 of the basic band, which leaves 1,400 for the slices above
  // it.
  EXPECT_NEAR(b.ExtendedBasicBand(), 26880, Penny);
  EXPECT_NEAR(b.NonSavingsAtStartingRate(), 1520, Penny);
  EXPECT_NEAR(b.NonSavingsAtBasicRate(), 25480, Penny);
  EXPECT_NEAR(b.NonSavingsAtHigherRate(), 0, Penny);
  EXPECT_NEAR(b.BasicBandLeftAfterNonSavings(), 1400, Penny);
  EXPECT_NEAR(b.SavingsAtStartingRate(), 0, Penny);
  EXPECT_NEAR(b.SavingsAtLowerRate(), 1000, Penny);
  // Each slice starts where the one below stopped: savings take 1,000 of the 1,400, dividends the
  // last 400, and the other 1,600 of dividends goes to the upper rate.
  EXPECT_NEAR(b.BasicBandLeftAfterSavings(), 400, Penny);
  EXPECT_NEAR(b.DividendsAtOrdinaryRate(), 400, Penny);
  EXPECT_NEAR(b.DividendsAtUpperRate(), 1600, Penny);
  EXPECT_NEAR(b.LumpSumsAndGainsAtBasicRate(), 0, Penny);
  // The lump sums lie above the dividends, so although they are only 500 they find the basic band
  // already full.
  EXPECT_NEAR(b.LumpSumsAndGainsAtHigherRate(), 500, Penny);
  EXPECT_NEAR(b.IncomeTaxAtBands(), 152 + 5605.60 + 200 + 40 + 520 + 200, Penny);
}

// An employee, then with taxed interest, then with dividends.
TEST(IncomeTax, AnEmployeeWithSavingsAndDividendsEndToEnd) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = "23/09/1962";
  TJob& job = e.Job();
  job.EmployerName = "Harbour Freight Ltd";
  job.TaxablePay = 27500;
  job.FringeBenefits.CarBenefit = 1800;
  // The expenses come off the pay and the car benefit goes on: 27,500 + 1,800 - 300 gives the
  // 29,000 expected below.
  job.Expenses.ProfessionalFeesClaimed = 300;
  e.Recompute();
  // 29,000 less 4,385: 24,615, of which 23,095 in the basic band.
  EXPECT_NEAR(e.Engine.SORTINC().TotalIncome(), 29000, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().IncomeTaxAtBands(), 152 + 5080.90, Penny);

  // Entered net and grossed up by F8: 4,000 / 0.80 = 5,000. The same document is extended at each
  // stage, so every stage needs its own recompute to replace the totals memoised by the one
  // before.
  e.Doc.Income.Savings.Interest.NetTotal = 4000;
  e.Recompute();
  // 5,000 gross: 3,785 fills the basic band at 20%, 1,215 above it at 40%.
  EXPECT_NEAR(e.Engine.SORTINC().SavingsIncome(), 5000, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().SavingsLowerRateTax(), 757, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().SavingsHigherRateTax(), 486, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().IncomeTaxAtBands(), 6475.90, Penny);

  // Grossed up by H7: 1,800 / 0.90 = 2,000, taxed at C10 because pay and interest have already
  // passed the top of the basic band.
  e.Doc.Income.Savings.Dividends.CompanyDividendsTotal = 1800;
  e.Recompute();
  // 2,000 with its credit, all above the basic band.
  EXPECT_NEAR(e.Engine.SORTINC().TotalIncome(), 36000, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().DividendsUpperRateTax(), 650, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().IncomeTaxAtBands(), 7125.90, Penny);
}

TEST(IncomeTax, ReturnsWorkedByHand) {
  // Interest has a net column, which is grossed up, and an untaxed column, which is not. Pence are
  // dropped from the untaxed interest: 1,200 / 0.80 + 250.75 counts as 1,500 + 250 = 1,750.
  // Dividends are net and are divided by 0.90.
  struct Case {
    const char* What;
    const char* Born;
    double Pay, TaxedInterestNet, UntaxedInterest, DividendsNet;
    const char* BlindAuthority;
    double BlindSurplus;
    double TotalIncome, Allowances, Tax;
  };
  const Case cases[] = {
      // 22,000 less 4,385: 152 + 16,095 x 0.22.
      {"a basic-rate employee", "02/11/1971", 22000, 0, 0, 0, "", 0, //
       22000, 4385, 152 + 3540.90},
      // 41,000 less 4,385 = 36,615: 152 + 5,913.60 + 8,215 x 0.40; the 1,750 of
      // savings and the 2,000 of dividends are all above the basic band.
      {"a higher-rate employee", "17/05/1958", 41000, 1200, 250.75, 1800, "", 0, //
       44750, 4385, 152 + 5913.60 + 3286 + 700 + 650},
      // 9,000: 6,000 pay less 5,790 leaves 210 at 10%; savings of 3,000 take the
      // remaining 1,310 of the starting band and 1,690 at 20%.
      {"a pensioner below the limit", "12/12/1930", 6000, 2400, 0, 0, "", 0, //
       9000, 5790, 21 + 131 + 338},
      // 20,000 is 3,000 above C22: half of it comes off 6,050, leaving 4,550.
      // 10,450 of pay: 152 + 8,930 x 0.22; 4,000 savings at 20%; 1,000
      // dividends at 10%.
      {"a pensioner whose age allowance tapers", "01/06/1925", 15000, 3200, 0, 900, "", 0, //
       20000, 4550, 152 + 1964.60 + 800 + 100},
      // 12,000 less 4,385 + 1,400 + 500: 152 + 4,195 x 0.22.
      {"a blind person with the spouse's surplus", "30/08/1969", 12000, 0, 0, 0,
       "Kent County Council", 500, //
       12000, 6285, 152 + 922.90},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = c.Born;
    e.Job().TaxablePay = c.Pay;
    e.Doc.Income.Savings.Interest.NetTotal = c.TaxedInterestNet;
    e.Doc.Income.Savings.Interest.GrossTotal = c.UntaxedInterest;
    e.Doc.Income.Savings.Dividends.CompanyDividendsTotal = c.DividendsNet;
    e.Doc.Allowances.Blind.Authority = c.BlindAuthority;
    e.Doc.Allowances.Blind.SurplusAmount = c.BlindSurplus;
    e.Recompute();
    EXPECT_NEAR(e.Engine.TOTINC().TotalIncome(), c.TotalIncome, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TOTINC().TotalAllowances(), c.Allowances, Penny) << c.What;
    EXPECT_NEAR(e.Engine.TAXBANDS().IncomeTaxAtBands(), c.Tax, Penny) << c.What;
  }
}

TEST(IncomeTax, TotalIncomeIsTheSixCategoriesAdded) {
  TEngineOnDocument e;
  e.Job().TaxablePay = 18250.40;
  AddBoxR(e.Job(), 1200);
  TJob& second = e.AddJob();
  second.TaxablePay = 3100;
  second.Tips = 412.35;
  e.Doc.Income.Savings.Interest.GrossTotal = 87.65;
  e.Doc.Income.Savings.Interest.NetTotal = 311.20;
  // Only the part above 70 counts, and its pence are kept: 95.10 gives 25.10. The untaxed interest
  // beside it loses its pence, 87.65 becoming 87.
  e.Doc.Income.Savings.SavingsBonds.OrdinaryAccount = 95.10;
  e.Doc.Income.Savings.UnitTrusts.UKDividendsTotal = 144.90;
  e.Doc.Income.Savings.Dividends.CompanyDividendsTotal = 604.80;
  e.Doc.Income.Savings.Dividends.LoansWrittenOff = 90;
  e.Doc.Income.Foreign.OtherIncome.OffshoreIncome = 730;
  e.Recompute();
  TSORTINC& s = e.Engine.SORTINC();
  // The total is compared with the sum of the categories to within 1e-6, tighter than a penny,
  // because both sides should add the same figures. The checks after it use amounts worked out
  // separately, so a category that was wrong on both sides would still be caught.
  const double categories = s.NonSavingsIncome() + s.LumpSumsAndGains() + s.SavingsIncome() +
                            s.DividendIncome() + s.NotionalTaxIncome() + s.NotionalTaxGains();
  EXPECT_NEAR(s.TotalIncome(), categories, 1e-6);
  EXPECT_NEAR(s.NonSavingsIncome(), 18250.40 + 3512.35 + 730, Penny);
  EXPECT_NEAR(s.LumpSumsAndGains(), 1200, Penny);
  EXPECT_NEAR(s.SavingsIncome(), 87 + 389 + 25.10, Penny);
  // The three sources are each grossed up by 0.90: company dividends 604.80 to 672, unit trusts
  // 144.90 to 161, and the loans written off 90 to 100.
  EXPECT_NEAR(s.DividendIncome(), 672 + 161 + 100, Penny);
  EXPECT_NEAR(s.ForeignTotal(), 730, Penny);
}

TEST(IncomeTax, MemoisedFiguresKeepTheirValueUntilReset) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = "01/01/1970";
  e.Job().TaxablePay = 20000;
  e.Recompute();
  // These reads before the edit matter: they fill the memos. Without them the later reads would be
  // first reads and would work from the edited document.
  EXPECT_NEAR(e.Engine.SORTINC().TotalIncome(), 20000, Penny);
  EXPECT_NEAR(e.Engine.SETOFFDEDS().NonSavingsTaxable(), 15615, Penny);
  EXPECT_NEAR(e.Engine.TOTINC().TotalDeductionsAndAllowances(), 4385, Penny);

  e.Job().TaxablePay = 30000;
  e.Doc.Income.Savings.Interest.NetTotal = 800;
  // Naming the authority is enough to bring in the blind person's allowance: 4,385 + 1,400 =
  // 5,785.
  e.Doc.Allowances.Blind.Authority = "Kent County Council";
  // Memoised, and the set-off built on them: as before.
  EXPECT_NEAR(e.Engine.SORTINC().TotalIncome(), 20000, Penny);
  // This category was not read directly before the edit; it holds the old value because working
  // out the earlier figures had already stored it.
  EXPECT_NEAR(e.Engine.SORTINC().NonSavingsIncome(), 20000, Penny);
  EXPECT_NEAR(e.Engine.TOTINC().TotalDeductionsAndAllowances(), 4385, Penny);
  EXPECT_NEAR(e.Engine.SETOFFDEDS().NonSavingsTaxable(), 15615, Penny);
  // Computed on every read: the edit shows.
  EXPECT_NEAR(e.Engine.AJOB().TotalTaxableIncome(), 30000, Penny);
  EXPECT_NEAR(e.Engine.INTEREST().TotalUKInterestGross(), 1000, Penny);
  EXPECT_NEAR(e.Engine.ALLOWS().TotalAllowances(), 5785, Penny);

  e.Recompute();
  EXPECT_NEAR(e.Engine.SORTINC().TotalIncome(), 31000, Penny);
  EXPECT_NEAR(e.Engine.TOTINC().TotalDeductionsAndAllowances(), 5785, Penny);
  EXPECT_NEAR(e.Engine.SETOFFDEDS().NonSavingsTaxable(), 24215, Penny);
  // Deductions of 5,785 are used up against pay of 30,000, so the 1,000 of interest stays taxable
  // in full.
  EXPECT_NEAR(e.Engine.SETOFFDEDS().SavingsTaxable(), 1000, Penny);
}

TEST(IncomeTax, ARootWithNoDocumentComputesAnEmptyReturn) {
  // Declared before the engine, so it is destroyed after it.
  TFormatSettingsScope restore;
  TFiscora engine(TIniFile{ShippedPath});
  engine.SetDocuments(nullptr, nullptr);
  engine.Reset();
  EXPECT_EQ(engine.SORTINC().TotalIncome(), 0);
  EXPECT_EQ(engine.TAXBANDS().IncomeTaxAtBands(), 0);
  EXPECT_EQ(engine.AJOB().TotalTaxableIncome(), 0);
  // A date of 0 stands for no date of birth.
  EXPECT_EQ(engine.Personal().DateOfBirth(), 0);
  // Compared with the allowances and not with 0: the constants are loaded, so allowances may
  // remain, and the check is that deductions add nothing to them.
  EXPECT_EQ(engine.TOTINC().TotalDeductionsAndAllowances(), engine.ALLOWS().TotalAllowances());
}

// An engine without a settings file divides by constants of 0.
TEST(IncomeTax, WithoutConstantsNothingIsGrossedOrTaxed) {
  TTaxDocument doc;
  doc.Income.Employment.JobList[0].TaxablePay = 20000;
  doc.Income.Savings.Interest.NetTotal = 800;
  doc.Income.Savings.UnitTrusts.InterestTaxTotal = 30;
  doc.Income.Savings.SavingsBonds.FirstOptionBonds = 80;
  doc.Income.Savings.Dividends.CompanyDividendsTotal = 900;
  // Built without an ini file, unlike the engine in the previous test, so rates, bands and
  // grossing-up divisors are 0.
  TFiscora engine;
  engine.SetDocuments(&doc, nullptr);
  engine.Reset();
  EXPECT_EQ(engine.INTEREST().TotalUKInterestGross(), 0);
  EXPECT_EQ(engine.NATSAV().TotalNationalSavingsGross(), 0);
  // Dividends survive at their net 900 while interest and savings bonds drop to 0, so the total
  // income is 20,000 of pay plus 900. The tax is then 0 because the rates are.
  EXPECT_EQ(engine.DIVIDENDS().UKDividendIncome(), 900);
  EXPECT_EQ(engine.SORTINC().TotalIncome(), 20900);
  EXPECT_EQ(engine.TAXBANDS().IncomeTaxAtBands(), 0);
}
