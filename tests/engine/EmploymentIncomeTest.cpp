/*
 * Checks how a job's entries become taxable employment income: pay, benefits and expenses received
 * are added up, lump sums join them after their reliefs, and expenses paid and work-abroad amounts
 * come off. Tests fill jobs in a document and read the figures back through the engine's
 * calculators, from the parts of one job up to the totals over the job list. The table tests build
 * a new engine and document for each row, so no amount carries over to the next.
 */
#include "EngineFixture.h"

#include "engine/TAJOB.h"
#include "engine/TEXPENSES.h"
#include "engine/Tlumpsum.h"
#include "engine/Tperks.h"
#include "engine/Twrkabrd.h"

#include <gtest/gtest.h>

namespace {

// A new document already holds one job, which Job() returns; AddJob() appends further ones.
struct TEmploymentIncome : ::testing::Test {
  TEngineOnDocument E;
  TAJOB& Jobs() { return E.Engine.AJOB(); }
};

}  // namespace

TEST_F(TEmploymentIncome, PayBenefitsAndExpensesMakeTheJobsTaxableIncome) {
  TJob& job = E.Job();
  job.TaxablePay = 20000;
  job.OtherPayments = 200;
  job.Tips = 300;
  job.FringeBenefits.CarBenefit = 2500;
  job.FringeBenefits.CarFuelBenefit = 1200;
  job.FringeBenefits.OtherBenefits.Vouchers = 100;
  job.FringeBenefits.OtherBenefits.PrivateMedical = 400;
  // Neither is a benefit in kind.
  job.FringeBenefits.OtherBenefits.MileageAllowance = 500;
  job.FringeBenefits.OtherBenefits.MobileTelephones = 350;
  job.Expenses.OwnCarReceived = 150;
  job.Expenses.ExpenseAllowances = 50;
  job.Expenses.ProfessionalFeesClaimed = 120;
  job.Expenses.FixedDeductions = 60;
  job.WorkAbroad.FEDeduction = 100;
  job.WorkAbroad.FENotTaxable = 200;
  job.WorkAbroad.FETaxNotClaimed = 50;
  job.StudentLoanDeductions = 150;
  // The second job has only a loan deduction, so it adds to that sum (150 + 250) and nothing to
  // the taxable total. The first job's reference is read again below, so adding a job must not
  // invalidate it.
  E.AddJob().StudentLoanDeductions = 250;

  EXPECT_DOUBLE_EQ(Jobs().MoneyTotal(job), 20500);
  EXPECT_DOUBLE_EQ(E.Engine.perks().BenefitsInKind(job), 4200);
  EXPECT_DOUBLE_EQ(E.Engine.perks().ExpensesPaymentsReceived(job), 200);
  EXPECT_DOUBLE_EQ(E.Engine.EXPENSES().ExpensesPaid(job), 180);
  EXPECT_DOUBLE_EQ(E.Engine.wrkabrd().WorkAbroadDeductions(job), 350);
  EXPECT_DOUBLE_EQ(Jobs().JobDeductions(job), 530);
  // 24,900 is 20,500 of pay, 4,200 of benefits and 200 of expenses received; 530 is 180 of
  // expenses paid plus 350 for work abroad.
  EXPECT_DOUBLE_EQ(Jobs().TaxableIncomeFromJob(job), 24900 - 530);
  EXPECT_DOUBLE_EQ(Jobs().TotalTaxableIncome(), 24370);
  EXPECT_DOUBLE_EQ(Jobs().EmploymentIncomeExcludingBoxR(), 24370);
  EXPECT_DOUBLE_EQ(Jobs().StudentLoanDeductions(), 400);
}

TEST_F(TEmploymentIncome, EachJobIsFlooredOnItsOwn) {
  struct Case {
    const char* What;
    double Pay, Benefits, BoxH, Claimed, Taxable;
  };
  // Pay and benefits are floored together before lump sums are added: -5,000 + 1,000 counts as 0,
  // then 2,000 makes 2,000. Expenses come off last, with a floor of their own: 3,000 + 2,000 -
  // 4,000 leaves 1,000.
  const Case cases[] = {
      {"a refund larger than the benefits counts as no pay", -5000, 1000, 2000, 0, 2000},
      {"expenses larger than the job's income", 1000, 0, 0, 1500, 0},
      {"expenses larger than the pay take the lump sums too", 3000, 0, 2000, 4000, 1000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TJob& job = e.Job();
    job.TaxablePay = c.Pay;
    job.FringeBenefits.CarBenefit = c.Benefits;
    job.LumpSums.TermsOfEmployment = c.BoxH;
    job.Expenses.OtherExpensesClaimed = c.Claimed;
    e.AddJob().TaxablePay = 10000;  // untouched by the first job's losses
    EXPECT_DOUBLE_EQ(e.Engine.AJOB().TaxableIncomeFromJob(job), c.Taxable) << c.What;
    // Netting the jobs against each other before the floor would give 9,500 in the second row
    // instead of 10,000.
    EXPECT_DOUBLE_EQ(e.Engine.AJOB().TotalTaxableIncome(), c.Taxable + 10000) << c.What;
  }
}

TEST_F(TEmploymentIncome, LumpSumsStepThroughTheirReliefsInOrder) {
  struct Case {
    const char* What;
    double BoxH, NonApproved, RetirementDeath, Other, Disability, FullForeign, PartialForeign,
        Portion;
    double BoxQ, BoxR, Exemption, Taxable;
  };
  // Box Q may go negative. Box R takes disability and full foreign service off first, then the
  // exemption, capped at what is left, then partial foreign service, stopping at 0. In the fourth
  // row 50,000 falls to 35,000, then 5,000, then 3,000. In the sixth the exemption is still
  // 30,000, which it could not be had the 12,000 come off before it.
  const Case cases[] = {
      {"40,000 with a 30,000 portion", 0, 0, 0, 40000, 0, 0, 0, 30000, 0, 10000, 30000, 10000},
      {"20,000 with a 30,000 portion", 0, 0, 0, 20000, 0, 0, 0, 30000, 0, 0, 20000, 0},
      {"a portion above 30,000 is used as entered", 0, 0, 0, 50000, 0, 0, 0, 45000, 0, 5000, 45000,
       5000},
      {"disability, then full and partial foreign service", 0, 0, 0, 50000, 5000, 10000, 2000,
       30000, 0, 3000, 30000, 3000},
      {"full foreign service above the payment leaves nothing to exempt", 0, 0, 0, 8000, 0, 10000,
       0, 30000, 0, 0, 0, 0},
      {"partial foreign service above what is left", 0, 0, 0, 40000, 0, 0, 12000, 30000, 0, 0,
       30000, 0},
      {"a negative box Q reduces box H", 5000, 1000, 4000, 0, 0, 0, 0, 0, -3000, 0, 0, 2000},
      {"a negative box Q reduces box R", 0, 0, 2500, 40000, 0, 0, 0, 30000, -2500, 10000, 30000,
       7500},
      {"the lump sums never go below 0", 1000, 0, 4000, 0, 0, 0, 0, 0, -4000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TLumpSums& l = e.Job().LumpSums;
    l.TermsOfEmployment = c.BoxH;
    l.NonApprovedRetirementScheme = c.NonApproved;
    l.RetirementDeath = c.RetirementDeath;
    l.OtherLumpSumPayments = c.Other;
    l.Disability = c.Disability;
    l.FullForeign = c.FullForeign;
    l.PartialForeign = c.PartialForeign;
    l.ExemptionPortion = c.Portion;
    Tlumpsum& lumpSums = e.Engine.lumpsum();
    const TJob& job = e.Job();
    EXPECT_DOUBLE_EQ(lumpSums.TaxableFromBoxQ(job), c.BoxQ) << c.What;
    EXPECT_DOUBLE_EQ(lumpSums.TaxableFromBoxR(job), c.BoxR) << c.What;
    EXPECT_DOUBLE_EQ(lumpSums.Exemption(job), c.Exemption) << c.What;
    EXPECT_DOUBLE_EQ(lumpSums.TaxableLumpSums(job), c.Taxable) << c.What;
    // The reliefs are summed as entered, even beyond the payment: 10,000 against a payment of
    // 8,000 still gives 10,000.
    EXPECT_DOUBLE_EQ(lumpSums.ForeignServiceAndDisability(job),
                     c.Disability + c.FullForeign + c.PartialForeign)
        << c.What;
  }
}

TEST_F(TEmploymentIncome, BoxRLumpSumsOfAllJobsAreTakenOutOfTheEmploymentIncome) {
  TJob& first = E.Job();
  first.TaxablePay = 20000;
  first.LumpSums.OtherLumpSumPayments = 40000;
  first.LumpSums.ExemptionPortion = 30000;
  TJob& second = E.AddJob();
  second.TaxablePay = 5000;
  second.LumpSums.OtherLumpSumPayments = 3000;
  // The job keeps 2,000 after its expenses, but its whole box R leaves the total.
  second.Expenses.HotelClaimed = 6000;

  EXPECT_DOUBLE_EQ(E.Engine.lumpsum().TotalFromBoxR(), 13000);
  EXPECT_DOUBLE_EQ(Jobs().TotalTaxableIncome(), 32000);
  // The second job brings 5,000 + 3,000 - 6,000 = 2,000 into the total but takes 3,000 out, so it
  // lowers the first job's 20,000 by 1,000.
  EXPECT_DOUBLE_EQ(Jobs().EmploymentIncomeExcludingBoxR(), 19000);
}

TEST_F(TEmploymentIncome, NoJobsGiveNothing) {
  // The list has to be cleared to reach the empty case, because a new document starts with a job
  // in it.
  E.Doc.Income.Employment.JobList.Clear();
  EXPECT_EQ(Jobs().TotalTaxableIncome(), 0);
  EXPECT_EQ(Jobs().EmploymentIncomeExcludingBoxR(), 0);
  EXPECT_EQ(Jobs().StudentLoanDeductions(), 0);
  EXPECT_EQ(E.Engine.lumpsum().TotalFromBoxR(), 0);
}
