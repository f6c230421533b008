/*
 * Checks how a minister of religion's income, benefits, expenses and lump sums become taxable
 * figures. Entries go into the minister's record, Recompute runs, and the cells of MOR, MORLUMP,
 * MOREXP and MORBEN are read. MOR brings the parts together, and its result reaches SORTINC as two
 * separate amounts, employment income and the box R lump sum. The last test follows both, with a
 * share option beside them, through to the tax liability.
 */
#include "EngineFixture.h"

#include "engine/TMOR.h"
#include "engine/TMORBEN.h"
#include "engine/TMOREXP.h"
#include "engine/TMORLUMP.h"
#include "engine/TSHARESCHEMES.h"
#include "engine/TSORTINC.h"
#include "engine/TTOTTAX.h"
#include "engine/TTaxPaid.h"

#include <gtest/gtest.h>

namespace {

// Returns a reference into the document, so writing through it changes what the next Recompute
// sees.
TMinistersOfReligion& Minister(TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion;
}

// 7,500 of income, 1,000 of benefits, 300 received towards the rent and 200
// of it paid out.
void WithBenefits(TMinistersOfReligion& m) {
  // Below the 8,500 rate this comes to 7,500 - 200 = 7,300. At that rate the benefits and the rent
  // received are added: 7,500 + 1,000 + 300 - 200 = 8,600.
  m.Income.SalaryOrStipend = 7000;
  m.Income.Fees = 500;
  m.Benefits.CarProvided = 1000;
  m.Expenses.RentAmount = 300;
  m.Expenses.RentRelief = 200;
}

}  // namespace

TEST(Ministers, TaxableIncome) {
  struct Case {
    const char* What;
    // A plain function pointer, which both WithBenefits and the lambdas fit because none of them
    // captures anything.
    void (*Fill)(TMinistersOfReligion&);
    double LessExpenses, LumpSums, Total, BoxR, ExcludingBoxR;
  };
  // LessExpenses may go negative and is carried on as such: 3,000 - 5,000 = -2,000, then 4,000 +
  // 1,000 of other income as a minister brings the total to 3,000. The floor at 0 comes only in
  // the last column. The foreign deductions come off after LessExpenses: 8,500 - 2,000 - 300 =
  // 6,200.
  const Case cases[] = {
      {"all records empty", [](TMinistersOfReligion&) {}, 0, 0, 0, 0, 0},
      {"paid below the 8,500 rate: benefits and payments received left out", WithBenefits, //
       7300, 0, 7300, 0, 7300},
      {"paid at the 8,500 rate: benefits and payments received count",
       [](TMinistersOfReligion& m) {
         WithBenefits(m);
         m.Income.PaidAt8500OrMore = 1;
       },
       8600, 0, 8600, 0, 8600},
      {"excluded items and the foreign deductions come off",
       [](TMinistersOfReligion& m) {
         m.Income.SalaryOrStipend = 10000;
         m.Income.ExcludedItems = 1500;
         m.Income.ForeignEarningsNotTaxable = 2000;
         m.Income.ForeignTaxNotClaimed = 300;
       },
       8500, 0, 6200, 0, 6200},
      {"expenses above income reduce the other income as a minister",
       [](TMinistersOfReligion& m) {
         m.Income.SalaryOrStipend = 3000;
         m.Expenses.SecretarialRelief = 5000;
         m.Income.ChaplaincyIncome = 4000;
         m.Income.ClergyPension = 1000;
       },
       -2000, 0, 3000, 0, 3000},
      {"a negative total is no employment income",
       [](TMinistersOfReligion& m) {
         m.Income.SalaryOrStipend = 1000;
         m.Expenses.BooksRelief = 5000;
         m.Income.OtherIncomeAsMinister = 1000;
       },
       -4000, 0, -3000, 0, 0},
      {"a negative box Q above boxes H and R",
       [](TMinistersOfReligion& m) {
         // The lump sums net to 1,000 + 500 - 4,000 + 2,000 = -500, so the total is 9,500. Box R
         // is still 2,000 in its own right, and taking it out leaves 7,500.
         m.Income.SalaryOrStipend = 10000;
         m.LumpSums.TermsOfEmployment = 1000;
         m.LumpSums.NonApprovedRetirementScheme = 500;
         m.LumpSums.RetirementDeath = 4000;
         m.LumpSums.OtherLumpSumPayments = 2000;
       },
       10000, -500, 9500, 2000, 7500},
      {"other payments below the disability payments",
       [](TMinistersOfReligion& m) {
         m.Income.SalaryOrStipend = 10000;
         m.LumpSums.OtherLumpSumPayments = 3000;
         m.LumpSums.Disability = 5000;
       },
       10000, 0, 10000, 0, 10000},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    c.Fill(Minister(e.Doc));
    e.Recompute();
    TMOR& m = e.Engine.MOR();
    EXPECT_EQ(m.TaxableIncomeLessExpenses(), c.LessExpenses) << c.What;
    EXPECT_EQ(m.LumpSumsTotal(), c.LumpSums) << c.What;
    EXPECT_EQ(m.TotalTaxableIncome(), c.Total) << c.What;
    EXPECT_EQ(e.Engine.MORLUMP().FromBoxR(), c.BoxR) << c.What;
    EXPECT_EQ(m.TaxableIncomeExcludingBoxR(), c.ExcludingBoxR) << c.What;
    // SORTINC gets the total without box R here and box R on its own in the next check, so the
    // lump sum is not counted twice.
    EXPECT_EQ(e.Engine.SORTINC().EmploymentIncome(), c.ExcludingBoxR) << c.What;
    EXPECT_EQ(e.Engine.SORTINC().EmploymentLumpSums(), c.BoxR) << c.What;
  }
}

TEST(Ministers, BoxRStepsThroughItsExemptionsInOrder) {
  struct Case {
    const char* What;
    double Other, Disability, FullForeign, Portion, PartialForeign;
    double LessFullForeign, LessExemption, BoxR;
  };
  // The steps run in a fixed order: 50,000 - 5,000 - 10,000 = 35,000, less the 30,000 portion is
  // 5,000, less 2,000 of partial foreign service is 3,000. The middle steps can be negative, as in
  // 20,000 - 30,000 = -10,000, and box R itself stops at 0.
  const Case cases[] = {
      {"40,000 with a 30,000 portion", 40000, 0, 0, 30000, 0, 40000, 10000, 10000},
      {"the portion above what is left", 20000, 0, 0, 30000, 0, 20000, -10000, 0},
      {"disability, then full and partial foreign service", 50000, 5000, 10000, 30000, 2000, 35000,
       5000, 3000},
      // Unlike a job's, this step is not floored; nothing is then exempted.
      {"full foreign service above the payment", 8000, 0, 10000, 30000, 0, -2000, 0, 0},
      {"partial foreign service above what is left", 40000, 0, 0, 30000, 12000, 40000, 10000, 0},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    TMORLumpSums& l = Minister(e.Doc).LumpSums;
    l.OtherLumpSumPayments = c.Other;
    l.Disability = c.Disability;
    l.FullForeign = c.FullForeign;
    l.ExemptionPortion = c.Portion;
    l.PartialForeign = c.PartialForeign;
    e.Recompute();
    TMORLUMP& lumpSums = e.Engine.MORLUMP();
    EXPECT_EQ(lumpSums.OtherPaymentsLessFullForeignService(), c.LessFullForeign) << c.What;
    EXPECT_EQ(lumpSums.OtherPaymentsLessExemption(), c.LessExemption) << c.What;
    EXPECT_EQ(lumpSums.FromBoxR(), c.BoxR) << c.What;
    // Equal to box R because no other lump sum is entered in these cases.
    EXPECT_EQ(lumpSums.TaxableLumpSums(), c.BoxR) << c.What;
  }
}

// Each expense is kept as paid out (the relief claimed) and as received
// towards it; the service benefit cap is paid out only.
TEST(Ministers, EachExpenseLandsInItsOwnTotals) {
  // Pairs the entry fields with the cells that should show them. Pointers to members let one loop
  // cover all the expenses, and a null pointer marks an expense with no received side.
  struct Case {
    double TMORExpenses::*PaidField;
    double TMORExpenses::*ReceivedField;
    double (TMOREXP::*PaidCell)();
    double (TMOREXP::*ReceivedCell)();
  };
  const Case cases[] = {
      {&TMORExpenses::RentRelief, &TMORExpenses::RentAmount, &TMOREXP::Rent,
       &TMOREXP::RentReceived},
      {&TMORExpenses::MaintenanceRelief, &TMORExpenses::MaintenanceAmount,
       &TMOREXP::MaintenanceRepairsAndInsuranceOfVicarageOrManse,
       &TMOREXP::MaintenanceRepairsAndInsuranceReceived},
      {&TMORExpenses::TravellingRelief, &TMORExpenses::TravellingAmount,
       &TMOREXP::TravellingCapitalAllowances, &TMOREXP::TravellingCapitalAllowancesReceived},
      {&TMORExpenses::BooksRelief, &TMORExpenses::BooksAmount, &TMOREXP::Books,
       &TMOREXP::BooksReceived},
      {&TMORExpenses::StationeryRelief, &TMORExpenses::StationeryAmount,
       &TMOREXP::StationeryPostageAndTelephone, &TMOREXP::StationeryPostageAndTelephoneReceived},
      {&TMORExpenses::RobesRelief, &TMORExpenses::RobesAmount,
       &TMOREXP::RobesAndExpensesOfDivineService,
       &TMOREXP::RobesAndExpensesOfDivineServiceReceived},
      {&TMORExpenses::SecretarialRelief, &TMORExpenses::SecretarialAmount, &TMOREXP::Secretarial,
       &TMOREXP::SecretarialReceived},
      {&TMORExpenses::OtherExpensesRelief, &TMORExpenses::OtherExpensesAmount,
       &TMOREXP::OtherExpenses, &TMOREXP::OtherExpensesReceived},
      {&TMORExpenses::ServiceBenefitCap, nullptr, &TMOREXP::ServiceBenefitCap, nullptr},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    TEngineOnDocument e;
    TMORExpenses& expenses = Minister(e.Doc).Expenses;
    // Different amounts for paid and received, so a cell reading the wrong one of the pair fails.
    // With a single expense filled in, the totals below must equal it exactly.
    expenses.*c.PaidField = 700;
    // The service benefit cap has no received field, and using a null member pointer would be
    // undefined behaviour.
    if (c.ReceivedField) expenses.*c.ReceivedField = 40;
    e.Recompute();
    TMOREXP& x = e.Engine.MOREXP();
    EXPECT_EQ((x.*c.PaidCell)(), 700) << i;
    if (c.ReceivedCell) {
      EXPECT_EQ((x.*c.ReceivedCell)(), 40) << i;
    }
    EXPECT_EQ(x.TotalExpensesPaidOut(), 700) << i;
    EXPECT_EQ(x.ExpensesPaymentsReceived(), c.ReceivedField ? 40 : 0) << i;
  }
}

// The nine income lines count; the excluded items and the income as a
// minister outside the post do not.
TEST(Ministers, IncomeReceivedAndTheUkTaxOnIt) {
  TEngineOnDocument e;
  TMORIncome& i = Minister(e.Doc).Income;
  // The amounts are powers of two, so a total shows exactly which lines it includes: the nine from
  // 1 to 256 make 511, and 1,024 + 2,048 + 4,096 = 7,168. The student loan's 8,192 belongs to none
  // of the totals checked.
  i.SalaryOrStipend = 1;
  i.Fees = 2;
  i.Offerings = 4;
  i.GiftsAndGrants = 8;
  i.ExpensesPaidForYou = 16;
  i.AccommodationVouchersCards = 32;
  i.RoundSumExpenses = 64;
  i.MileageAllowance = 128;
  i.OtherIncomeFromPost = 256;
  i.ExcludedItems = 512;
  i.ChaplaincyIncome = 1024;
  i.OtherIncomeAsMinister = 2048;
  i.ClergyPension = 4096;
  i.StudentLoanDeductions = 8192;
  i.SalaryOrStipendTax = 10;
  i.GiftsAndGrantsTax = 20;
  i.RoundSumExpensesTax = 40;
  i.OtherIncomeFromPostTax = 80;
  i.ChaplaincyIncomeTax = 160;
  i.OtherIncomeAsMinisterTax = 320;
  i.ClergyPensionTax = 640;
  Minister(e.Doc).LumpSums.TaxDeducted = 1280;
  Minister(e.Doc).Benefits.VicarageServices = 100;
  Minister(e.Doc).Benefits.BeneficialLoans = 200;
  e.Recompute();

  TMOR& m = e.Engine.MOR();
  EXPECT_EQ(m.TotalIncomeReceived(), 511);
  // Excluded items above the income are not floored: 511 - 512 = -1.
  EXPECT_EQ(m.TotalIncomeLessExcludedItems(), -1);
  EXPECT_EQ(m.OtherIncomeAsMinisterTotalIncome(), 7168);
  EXPECT_EQ(m.LivingAccommodationVouchersAndCreditCards(), 32);
  EXPECT_EQ(m.TotalTaxPaidOnIncome(), 150);
  EXPECT_EQ(m.OtherIncomeAsMinisterTotalTax(), 1120);
  // Tax on the post 150, on the other income as a minister 1,120 and on the lump sums 1,280.
  EXPECT_EQ(m.TotalUkTaxPaid(), 2550);
  EXPECT_EQ(e.Engine.MORBEN().TotalBenefits(), 300);
  // The benefits total is 300 whatever the rate of pay, but it becomes taxable only once
  // PaidAt8500OrMore is 1. The references i and m stay in use across the later Recompute calls.
  EXPECT_EQ(m.TaxableBenefitsAndExpenses(), 0);
  i.PaidAt8500OrMore = 2;  // only 1 is yes
  e.Recompute();
  EXPECT_EQ(m.TaxableBenefitsAndExpenses(), 0);
  i.PaidAt8500OrMore = 1;
  e.Recompute();
  EXPECT_EQ(m.TaxableBenefitsAndExpenses(), 300);
}

// A minister of 30,000 with 2,000 of chaplaincy income, a car of 2,000 and
// 1,000 of rent: 33,000 of employment income and 1,000 of box R. An
// unapproved option exercised for 5,000 with 1,500 paid on grant. Taxable
// non-savings 38,000 - 4,385 = 33,615: 152 + 26,880 at 22% + 5,215 at 40%;
// the box R 1,000 at 40% above it. The gains lie wholly in the higher band:
// 2,000 of tax, so the 1,500 paid on grant is relieved in full.
TEST(Ministers, AMinisterAndAShareOptionReachTheLiability) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  TMinistersOfReligion& m = Minister(e.Doc);
  // Without this the car would be left out. With it the employment income is 30,000 + 2,000 +
  // 2,000 - 1,000 = 33,000.
  m.Income.PaidAt8500OrMore = 1;
  m.Income.SalaryOrStipend = 30000;
  m.Income.SalaryOrStipendTax = 5500;
  m.Income.ChaplaincyIncome = 2000;
  m.Income.ChaplaincyIncomeTax = 440;
  m.Benefits.CarProvided = 2000;
  m.Expenses.RentRelief = 1000;
  m.LumpSums.OtherLumpSumPayments = 1000;
  m.LumpSums.TaxDeducted = 100;
  TUnapprTaxableEvent& option = e.Doc.Income.Employment.ShareSchemes.UnapprovedEvents[0];
  option.TaxableAmount = 5000;
  option.IncomeTaxAlreadyPaid = 1500;
  e.Recompute();

  EXPECT_NEAR(e.Engine.SORTINC().EmploymentIncome(), 33000, Penny);
  EXPECT_NEAR(e.Engine.SORTINC().EmploymentLumpSums(), 1000, Penny);
  // The 33,000 and the 5,000 share gain; the box R 1,000 is kept out, because it is taxed on top
  // of the other income.
  EXPECT_NEAR(e.Engine.SORTINC().NonSavingsIncome(), 38000, Penny);
  EXPECT_NEAR(e.Engine.SHARESCHEMES().TaxOnShareGains(), 2000, Penny);
  TTOTTAX& t = e.Engine.TOTTAX();
  // The first 1,520 at 10%, 26,880 at 22%, 5,215 at 40% and box R at 40%, 8,551.60 in all.
  EXPECT_NEAR(t.TaxAtBands(), 152 + 5913.60 + 2086 + 400, Penny);
  // The relief is the tax already paid, as 1,500 is less than the 2,000 charged on the gain.
  EXPECT_NEAR(t.ForeignAndShareSchemeReliefs(), 1500, Penny);
  EXPECT_NEAR(t.IncomeTaxAfterCredits(), 8551.60 - 1500, Penny);
  // The tax on the stipend, the chaplaincy income and the lump sum. The 1,500 paid on the option
  // is not part of it, having been given as a relief above.
  EXPECT_NEAR(e.Engine.TaxPaid().MinisterTaxDeducted(), 5500 + 440 + 100, Penny);
}
