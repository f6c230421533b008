/*
 * Checks how pensions, taxable benefits and pension contributions travel through the tax engine,
 * from single entries to the total tax due. A test fills in the fixture's document, then calls
 * Recompute or opens a TCarryBackScope before it reads results. Contributions take two routes:
 * some come off income, others widen the basic band. The carry-back switch is engine state that
 * these calculations share, so the last test also checks that the switch and the figures are back
 * where they were.
 */
#include "EngineFixture.h"

#include "engine/TBENEFITS.h"
#include "engine/TCarryBack.h"
#include "engine/TCarryBackScope.h"
#include "engine/TPENSIONS.h"
#include "engine/TPenCont.h"
#include "engine/TSORTINC.h"
#include "engine/TSUM.h"
#include "engine/TTAXBANDS.h"
#include "engine/TTOTINC.h"
#include "engine/TTOTTAX.h"
#include "engine/TTST.h"

#include <gtest/gtest.h>

// Shipped divisors: F11 0.78, H11 0.78.

TEST(Pensions, StatePensionsOtherPensionsAndTheBenefits) {
  TEngineOnDocument e;
  TPensions& p = e.Doc.Income.Pensions;
  p.StateRetirementPension = 3000;
  p.WidowsPension = 1000;
  p.OtherPensionsGross = 5000;
  p.OtherPensionsTaxDeducted = 900;
  // The deduction lowers the total but not the after-tax figure: 4,000 + 5,000 - 500 is 8,500,
  // while 5,000 - 900 is 4,100.
  p.OtherPensionsDeduction = 500;
  // Entered with the pensions but counted with the benefits; in both totals it would enter the
  // 9,500 twice.
  p.IndustrialDeathBenefitPension = 700;
  TBenefits& b = e.Doc.Income.Benefits;
  b.WidowedMothersAllowance = 10;
  b.InvalidCareAllowance = 20;
  b.JobseekersAllowance = 40;
  // Counted gross, without taking off the 8 of tax: 700 + 10 + 20 + 40 + 80 + 150 is 1,000.
  b.IncapacityBenefitGross = 80;
  b.IncapacityBenefitTax = 8;
  b.StatutorySickAndMaternityPay = 150;
  e.Recompute();

  TPENSIONS& pensions = e.Engine.PENSIONS();
  EXPECT_DOUBLE_EQ(pensions.StatePensions(), 4000);
  EXPECT_DOUBLE_EQ(pensions.TotalPensions(), 8500);
  EXPECT_DOUBLE_EQ(pensions.OtherPensionsAfterTax(), 4100);
  TBENEFITS& benefits = e.Engine.BENEFITS();
  EXPECT_DOUBLE_EQ(benefits.IndustrialDeathBenefitPension(), 700);
  EXPECT_DOUBLE_EQ(benefits.TotalTaxableBenefits(), 1000);
  EXPECT_DOUBLE_EQ(e.Engine.SORTINC().PensionsAndBenefits(), 9500);
}

// Relief claimed: retirement annuities 2,000 - 300 carried back - 200 used
// earlier; self-employed 1,000 - 100 - 100; employee 780 net (1,000) less 78
// net carried back (100). The self-employed's payments brought back join the
// employee line, and only while the switch is on.
TEST(Pensions, ContributionsBroughtBackCountOnlyWithTheSwitchOn) {
  struct Case {
    const char* What;
    double RABroughtBack, SEBroughtBack, EmployeeBroughtBack, Switch;
    double Annuity, SelfEmployed, Employee;
  };
  // In the last row the net amounts are divided by 0.78, so 390 becomes 500 and 780 becomes 1,000,
  // while the annuity's 1,000 is added as entered. The second row shows that the switch adds
  // nothing by itself.
  const Case cases[] = {
      {"nothing brought back", 0, 0, 0, 0, 1500, 800, 900},
      {"nothing brought back, switch on", 0, 0, 0, 1.0, 1500, 800, 900},
      {"brought back, switch off", 1000, 780, 390, 0, 1500, 800, 900},
      {"brought back, switch on", 1000, 780, 390, 1.0, 2500, 800, 900 + 500 + 1000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TOutPension& o = e.Doc.Outgoings.Pension;
    o.RAPaymentsMade = 2000;
    o.RACarriedBack = 300;
    o.RAUsedInEarlierYear = 200;
    o.SEPaymentsMade = 1000;
    o.SEUsedInEarlierYear = 100;
    o.SECarriedBack = 100;
    o.EmployeePaymentsMade = 780;
    o.EmployeeCarriedBack = 78;
    o.EmployerSchemeNotDeducted = 250;
    // 390 net is 500 gross, the 500 that the band extension adds to the employee line. The 250
    // above is not grossed up and comes off income instead.
    o.FsavcNetPaid = 390;
    o.RABroughtBack = c.RABroughtBack;
    o.SEBroughtBack = c.SEBroughtBack;
    o.EmployeeBroughtBack = c.EmployeeBroughtBack;
    // Opened after the document is filled in, and named so that it lasts to the end of the loop
    // body. Being declared after e, it is destroyed first, while the engine still exists.
    const TCarryBackScope carryBack(e.Engine, c.Switch);

    TPenCont& p = e.Engine.PenCont();
    EXPECT_NEAR(p.EmployeePensionPaymentsMade(), 1000, Penny) << c.What;
    EXPECT_NEAR(p.RetirementAnnuityReliefClaimed(), c.Annuity, Penny) << c.What;
    EXPECT_NEAR(p.SelfEmployedPensionReliefClaimed(), c.SelfEmployed, Penny) << c.What;
    EXPECT_NEAR(p.EmployeePensionReliefClaimed(), c.Employee, Penny) << c.What;
    EXPECT_NEAR(p.BasicBandExtension(), c.Employee + 500, Penny) << c.What;
    EXPECT_NEAR(p.ReliefDeductedFromIncome(), c.Annuity + 250 + c.SelfEmployed, Penny) << c.What;
    EXPECT_NEAR(p.TotalPensionRelief(), c.Annuity + 250 + c.SelfEmployed + c.Employee + 500, Penny)
        << c.What;
    EXPECT_NEAR(e.Engine.TOTINC().PensionContributionsDeduction(), p.ReliefDeductedFromIncome(),
                Penny)
        << c.What;
  }
}

// 40,000 of pay less 4,385 is 7,215 above the 28,400 of bands, 1,000 less
// with the band extended.
TEST(Pensions, EmployeeContributionsPaidNetExtendTheBasicBand) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  e.Job().TaxablePay = 40000;
  e.Doc.Outgoings.Pension.EmployeePaymentsMade = 780;
  e.Recompute();
  EXPECT_NEAR(e.Engine.PenCont().EmployeePensionReliefClaimed(), 1000, Penny);
  EXPECT_NEAR(e.Engine.PenCont().BasicBandExtension(), 1000, Penny);
  EXPECT_EQ(e.Engine.PenCont().ReliefDeductedFromIncome(), 0);
  EXPECT_NEAR(e.Engine.TAXBANDS().PensionContributionsExtension(), 1000, Penny);
  EXPECT_NEAR(e.Engine.TAXBANDS().NonSavingsAtHigherRate(), 6215, Penny);
}

// 30,000 of pay: the retirement annuity payments brought back come off
// income in the basic band, 22% of them.
TEST(Pensions, TheCarryBackMeasuresTheBroughtBackPaymentsAndLeavesTheEngineAsItWas) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  e.Job().TaxablePay = 30000;
  e.Job().TaxDeducted = 5000;
  e.Doc.Outgoings.Pension.RABroughtBack = 1000;
  e.Recompute();
  // Read with the switch off, as the figures to return to once the carry-back has been measured.
  const double income = e.Engine.TOTINC().TotalIncome();
  const double deductions = e.Engine.TOTINC().TotalDeductionsAndAllowances();
  const double liability = e.Engine.TOTTAX().IncomeTaxAndClass4Due();
  const double due = e.Engine.SUM().TotalTaxDue();
  double dueWithSwitch = 0;
  {
    // The total was already asked for with the switch off, so opening the scope must make the
    // engine work it out again.
    const TCarryBackScope carryBack(e.Engine, 1.0);
    dueWithSwitch = e.Engine.SUM().TotalTaxDue();
  }
  EXPECT_NEAR(due - dueWithSwitch, 220, Penny);

  // Asked after the scope has closed: the effect has to be measured without the caller setting the
  // switch, and a saving is positive.
  EXPECT_NEAR(e.Engine.CarryBack().CarryBackEffect(), due - dueWithSwitch, Penny);
  EXPECT_EQ(e.Engine.TST().CarryBackSwitch, 0);
  // Compared exactly, without the Penny tolerance, since the same inputs must give the same
  // figures again.
  EXPECT_EQ(e.Engine.TOTINC().TotalIncome(), income);
  EXPECT_EQ(e.Engine.TOTINC().TotalDeductionsAndAllowances(), deductions);
  EXPECT_EQ(e.Engine.TOTTAX().IncomeTaxAndClass4Due(), liability);
  EXPECT_EQ(e.Engine.SUM().TotalTaxDue(), due);
}
