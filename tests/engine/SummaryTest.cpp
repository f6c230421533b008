/*
 * Checks the end of the tax calculation: the tax already deducted, the sums over the document's
 * entries, the balance for the year and what falls due next January. A test typically fills in the
 * document, calls Recompute and then reads cells from the engine's calculators. Reading the
 * balance is more than a look-up: it sets off the carry-back, which resets the engine, so the
 * order of reads matters and a counter attached to the engine measures it. Derived amounts are
 * compared to within Penny, and figures that must be identical with EXPECT_EQ.
 */
#include "EngineFixture.h"

#include "engine/TCarryBack.h"
#include "engine/TPAY.h"
#include "engine/TSUM.h"
#include "engine/TTOTTAX.h"
#include "engine/TTST.h"
#include "engine/TTaxBase.h"
#include "engine/TTaxPaid.h"

#include <gtest/gtest.h>

#include <utility>

// Hand-worked with the shipped constants (F7 1,520 at 10%, then 22%, savings
// at 20%, C13 4,385) and H3 at 1,000 in place of the shipped 2,000.

namespace {

// With the lower limit a charge of 999.99 falls under it and 1,000 does not. An engine built
// without this text runs on the shipped 2,000.
const std::string H3At1000 = WithLine("H3=2000", "H3=1000");

// Fits non-const methods without arguments that return a double; a const method has another
// pointer type and would not go into these tables.
template <class C> using TCell = double (C::*)();

// The name serves the failure message and the pointer makes the call, so the two are kept in step
// by hand. A new cell is checked for zero only once it is added here.
const std::pair<const char*, TCell<TTaxPaid>> TaxPaidCells[] = {
    {"PayeTaxDeducted", &TTaxPaid::PayeTaxDeducted},
    {"EmploymentTaxDeducted", &TTaxPaid::EmploymentTaxDeducted},
    {"TrustsAndEstatesTaxDeducted", &TTaxPaid::TrustsAndEstatesTaxDeducted},
    {"SavingsTaxDeducted", &TTaxPaid::SavingsTaxDeducted},
    {"PensionsAndBenefitsTaxDeducted", &TTaxPaid::PensionsAndBenefitsTaxDeducted},
    {"MinisterTaxDeducted", &TTaxPaid::MinisterTaxDeducted},
    {"LumpSumTaxDeducted", &TTaxPaid::LumpSumTaxDeducted},
    {"SelfEmploymentTaxDeducted", &TTaxPaid::SelfEmploymentTaxDeducted},
    {"PartnershipTaxDeducted", &TTaxPaid::PartnershipTaxDeducted},
    {"PropertyTaxDeducted", &TTaxPaid::PropertyTaxDeducted},
    {"ForeignIncomeUkTaxDeducted", &TTaxPaid::ForeignIncomeUkTaxDeducted},
    {"TrustsTaxDeducted", &TTaxPaid::TrustsTaxDeducted},
    {"EstatesTaxDeducted", &TTaxPaid::EstatesTaxDeducted},
    {"NationalSavingsTaxDeducted", &TTaxPaid::NationalSavingsTaxDeducted},
    {"UKInterestTaxDeducted", &TTaxPaid::UKInterestTaxDeducted},
    {"IncapacityBenefitTaxDeducted", &TTaxPaid::IncapacityBenefitTaxDeducted},
    {"PensionTaxDeducted", &TTaxPaid::PensionTaxDeducted},
    {"OtherIncomeTaxDeducted", &TTaxPaid::OtherIncomeTaxDeducted},
    {"DoubleTaxationRelief", &TTaxPaid::DoubleTaxationRelief},
    {"VoidIsaTaxDeducted", &TTaxPaid::VoidIsaTaxDeducted},
    {"TotalTaxDeducted", &TTaxPaid::TotalTaxDeducted},
};

const std::pair<const char*, TCell<TTST>> ListSumCells[] = {
    {"BusinessLossesAgainstOtherIncome", &TTST::BusinessLossesAgainstOtherIncome},
    {"PartnershipLossesAgainstOtherIncome", &TTST::PartnershipLossesAgainstOtherIncome},
    {"PartnershipPropertyLossesAgainstOtherIncome",
     &TTST::PartnershipPropertyLossesAgainstOtherIncome},
    {"VoidIsaTaxDeducted", &TTST::VoidIsaTaxDeducted},
    {"ForeignTaxCreditReliefOnGains", &TTST::ForeignTaxCreditReliefOnGains},
    {"HolidayLetsEntries", &TTST::HolidayLetsEntries},
    {"OtherPropertyEntries", &TTST::OtherPropertyEntries},
};

const std::pair<const char*, TCell<TSUM>> SummaryCells[] = {
    {"EarlierYearsTaxInPAYECode", &TSUM::EarlierYearsTaxInPAYECode},
    {"TaxDueInLaterYearPAYECode", &TSUM::TaxDueInLaterYearPAYECode},
    {"TaxRefunded", &TSUM::TaxRefunded},
    {"UnpaidTaxForEarlierYears", &TSUM::UnpaidTaxForEarlierYears},
    {"OverpaidTaxForEarlierYears", &TSUM::OverpaidTaxForEarlierYears},
    {"PaymentsOnAccountMade", &TSUM::PaymentsOnAccountMade},
    {"StudentLoanRepaymentEntered", &TSUM::StudentLoanRepaymentEntered},
    {"IncomeTaxAndClass4Due", &TSUM::IncomeTaxAndClass4Due},
    {"StudentLoanRepaymentDue", &TSUM::StudentLoanRepaymentDue},
    {"TotalChargeBeforeTaxDeducted", &TSUM::TotalChargeBeforeTaxDeducted},
    {"TotalTaxDeducted", &TSUM::TotalTaxDeducted},
    {"TaxDeductedOrCodedLater", &TSUM::TaxDeductedOrCodedLater},
    {"TotalDueAfterTaxDeducted", &TSUM::TotalDueAfterTaxDeducted},
    {"TotalTaxDue", &TSUM::TotalTaxDue},
    {"EarlierYearsAdjustments", &TSUM::EarlierYearsAdjustments},
    {"TotalDueIncludingEarlierYears", &TSUM::TotalDueIncludingEarlierYears},
    {"DueAfterPaymentsOnAccount", &TSUM::DueAfterPaymentsOnAccount},
    {"TaxToBeCodedOut", &TSUM::TaxToBeCodedOut},
    {"CreditsAgainstBalance", &TSUM::CreditsAgainstBalance},
    {"BalanceForYear", &TSUM::BalanceForYear},
    {"RepaymentDue", &TSUM::RepaymentDue},
    {"BalancingPayment", &TSUM::BalancingPayment},
};

// Compares the cells with 0 exactly, without the tolerance of a penny, as empty entries give
// nothing to round. EXPECT does not stop at the first failure, so one run names the wrong cells
// together, and what tells which kind of emptiness was tried.
void ExpectEverySummaryCellZero(TFiscora& engine, const char* what) {
  for (const auto& [name, cell] : TaxPaidCells)
    EXPECT_EQ((engine.TaxPaid().*cell)(), 0) << what << name;
  for (const auto& [name, cell] : ListSumCells)
    EXPECT_EQ((engine.TST().*cell)(), 0) << what << name;
  for (const auto& [name, cell] : SummaryCells)
    EXPECT_EQ((engine.SUM().*cell)(), 0) << what << name;
  EXPECT_FALSE(engine.SUM().StudentLoanLiable()) << what;
  EXPECT_FALSE(engine.SUM().CollectThroughTaxCode()) << what;
  EXPECT_EQ(engine.PAY().JanuaryPaymentDue(), 0) << what;
}

// Counts the resets of the engine it is attached to.
class TResetCounter : public TTaxBase {
public:
  explicit TResetCounter(TFiscora& root) : TTaxBase(root) { Root.Attach(*this); }
  // Takes the counter off the engine so that a later reset does not call a destroyed object. The
  // engine must outlive the counter, so a test declares the counter after it: locals are destroyed
  // in reverse order.
  ~TResetCounter() override { Root.Detach(*this); }
  void Reset() noexcept override { ++Resets; }
  int Resets = 0;
};

}  // namespace

// A new document has blank entries to add up, while an engine without one has nothing to read.
// Both must give 0 instead of failing.
TEST(Summary, ANewDocumentAndNoDocumentOweNothing) {
  TEngineOnDocument e;
  ExpectEverySummaryCellZero(e.Engine, "a new document: ");

  TFiscora none{TIniFile{ShippedPath}};
  ExpectEverySummaryCellZero(none, "no document: ");
}

// The sources get different amounts, so a total that drops one of them or counts it twice misses
// the expected 1,962.
TEST(Summary, TaxDeductedSourceBySource) {
  TEngineOnDocument e;
  // PAYE is 1,000 + 200 = 1,200 over both jobs and leaves out the 50 on the lump sum; the
  // employment total takes it in and gives 1,250.
  e.Job().TaxDeducted = 1000;
  e.Job().LumpSums.TaxDeducted = 50;
  e.AddJob().TaxDeducted = 200;
  // The reference is not used after Add has made the list longer, so it does not matter whether
  // the list moves its entries.
  TBusiness& business = e.Doc.Income.SelfEmployment.Businesses[0];
  business.TaxableProfit.SubcontractorDeductions = 300;
  business.TaxableProfit.OtherTaxDeducted = 20;
  business.Losses.LossOffset = 700;
  e.Doc.Income.SelfEmployment.Businesses.Add().Losses.LossOffset = 80;
  TIndPartner& partner = e.Doc.Income.Partnerships[0];
  // The partnership's tax is 10 + 5 + 7 = 22; the losses of 90 and 60 go to two separate sums.
  partner.ShareOfSC60 = 10;
  partner.OtherTaxDeducted = 5;
  partner.ShareOtherTaxDeducted = 7;
  partner.LossOffset = 90;
  partner.LPLossSetAgainstOtherIncome = 60;
  TProperty& property = e.Doc.Income.Property;
  // This 40 counts in the total tax deducted and again in the property entries, 3,000 + 400 + 40.
  property.TaxDeducted = 40;
  property.RentsAndOtherIncome = 3000;
  property.Repairs = 400;
  // Income and expenses are added here, not set against each other: 2,000 + 150 = 2,150. The cell
  // tells how much was entered and is not a profit.
  property.HolidayLetsIncome = 2000;
  property.HolidayLetsOtherExpenses = 150;
  AddTaxedInterest(e.Doc, 1000);
  e.Doc.Income.Benefits.IncapacityBenefitTax = 30;
  e.Doc.Income.Pensions.OtherPensionsTaxDeducted = 60;
  e.Doc.PersonalDetails.NonResidence.ReliefUnderDTA = 11;
  e.Doc.PersonalDetails.NonResidence.DualResidentReliefUnderDTA = 12;
  e.Doc.Income.Savings.LifeInsurance.VoidISAs[0].TaxDeducted = 13;
  e.Doc.Income.Savings.LifeInsurance.VoidISAs.Add().TaxDeducted = 4;
  e.Doc.Income.Foreign.CapitalGainsTaxCredits[0].TaxCreditRelief = 25;
  e.Recompute();

  TTaxPaid& paid = e.Engine.TaxPaid();
  EXPECT_NEAR(paid.PayeTaxDeducted(), 1200, Penny);
  EXPECT_NEAR(paid.EmploymentTaxDeducted(), 1250, Penny);
  EXPECT_NEAR(paid.SelfEmploymentTaxDeducted(), 320, Penny);
  EXPECT_NEAR(paid.PartnershipTaxDeducted(), 22, Penny);
  EXPECT_NEAR(paid.SavingsTaxDeducted(), 200, Penny);
  EXPECT_NEAR(paid.PensionsAndBenefitsTaxDeducted(), 90, Penny);
  EXPECT_NEAR(paid.DoubleTaxationRelief(), 23, Penny);
  EXPECT_NEAR(paid.VoidIsaTaxDeducted(), 17, Penny);
  EXPECT_NEAR(paid.TotalTaxDeducted(), 1250 + 320 + 22 + 40 + 200 + 90 + 23 + 17, Penny);
  EXPECT_NEAR(e.Engine.SUM().TotalTaxDeducted(), paid.TotalTaxDeducted(), Penny);

  TTST& sums = e.Engine.TST();
  EXPECT_NEAR(sums.BusinessLossesAgainstOtherIncome(), 780, Penny);
  EXPECT_NEAR(sums.PartnershipLossesAgainstOtherIncome(), 90, Penny);
  EXPECT_NEAR(sums.PartnershipPropertyLossesAgainstOtherIncome(), 60, Penny);
  EXPECT_NEAR(sums.ForeignTaxCreditReliefOnGains(), 25, Penny);
  EXPECT_NEAR(sums.HolidayLetsEntries(), 2150, Penny);
  EXPECT_NEAR(sums.OtherPropertyEntries(), 3000 + 400 + 40, Penny);
}

// The charge here is tax of earlier years collected through this year's code,
// or the tax on an employee's pay less what the employer deducted.
TEST(Summary, TheBalanceForTheYear) {
  // The inputs come first and the last two numbers are the expected results. Balance is signed:
  // above zero is still to pay, below zero is to be repaid.
  struct Case {
    const char* What;
    // The rows are filled by position, so a number put one place out still compiles and tests
    // something else.
    double Pay, PayeDeducted, EarlierInCode, LaterInCode, Refunded, DueEarlier, OverpaidEarlier;
    double FirstPayment, SecondPayment, ReliefClaimedNow;
    int CollectThroughCode;
    double CodedOut, Balance;
  };
  // H3 is held against what is left after the payments on account: 1,500 - 300 - 300 = 900 is
  // below 1,000 and is coded out whole. Refunds and unpaid tax of earlier years add to the balance
  // and overpaid tax comes off it: 1,000 + 50 + 70 - 30 = 1,090. Tax due in a later code lowers
  // it: 3,692.90 - 3,000 - 600 = 92.90.
  const Case cases[] = {
      {"tax due 1,000, paid 400 and 400", 0, 0, 1000, 0, 0, 0, 0, 400, 400, 0, 0, //
       0, 200},
      {"tax due 500, paid 800", 0, 0, 500, 0, 0, 0, 0, 800, 0, 0, 0, //
       0, -300},
      {"just below H3 is coded out", 0, 0, 999.99, 0, 0, 0, 0, 0, 0, 0, 1, //
       999.99, 0},
      {"H3 itself is not", 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 1, //
       0, 1000},
      {"below H3 without the request", 0, 0, 900, 0, 0, 0, 0, 0, 0, 0, 0, //
       0, 900},
      {"coded out after the payments on account", 0, 0, 1500, 0, 0, 0, 0, 300, 300, 0, 1, //
       900, 0},
      // 3,692.90 of tax on the pay.
      {"an employee who owes", 22000, 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
       0, 692.90},
      {"an employee who owes, coded out", 22000, 3000, 0, 0, 0, 0, 0, 0, 0, 0, 1, //
       692.90, 0},
      {"an employee overpaid", 22000, 4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
       0, -307.10},
      {"an employee overpaid who asks for coding", 22000, 4000, 0, 0, 0, 0, 0, 0, 0, 0, 1, //
       0, -307.10},
      {"an underpayment coded out next year", 22000, 3000, 0, 600, 0, 0, 0, 0, 0, 0, 0, //
       0, 92.90},
      {"earlier years", 0, 0, 1000, 0, 50, 70, 30, 0, 0, 0, 0, //
       0, 1090},
      {"relief for next year's payments claimed now", 0, 0, 1000, 0, 0, 0, 0, 0, 0, 150, 0, //
       0, 850},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e(H3At1000);
    // Puts the taxpayer on the allowance of 4,385, so that 22,000 of pay bears 152 + 16,095 x 0.22
    // = 3,692.90.
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    e.Job().TaxDeducted = c.PayeDeducted;
    TTaxOtherMatters& matters = e.Doc.OtherInformation.OtherMatters;
    matters.UnpaidTaxInCode = c.EarlierInCode;
    matters.TaxDueInLaterCode = c.LaterInCode;
    matters.TaxDueEarlierYears = c.DueEarlier;
    matters.OverpaidEarlierYears = c.OverpaidEarlier;
    matters.TaxReliefClaimedNow = c.ReliefClaimedNow;
    matters.CollectThroughCode = c.CollectThroughCode;
    e.Doc.OtherInformation.AlreadyPaid.TaxRefunded = c.Refunded;
    e.Doc.OtherInformation.AlreadyPaid.FirstPaymentOnAccount = c.FirstPayment;
    e.Doc.OtherInformation.AlreadyPaid.SecondPaymentOnAccount = c.SecondPayment;
    e.Recompute();
    TSUM& sum = e.Engine.SUM();
    EXPECT_NEAR(sum.TaxToBeCodedOut(), c.CodedOut, Penny) << c.What;
    EXPECT_NEAR(sum.BalanceForYear(), c.Balance, Penny) << c.What;
    // The signed balance is split into two cells that are not negative; at a balance of 0 both are
    // 0.
    EXPECT_NEAR(sum.BalancingPayment(), c.Balance > 0 ? c.Balance : 0, Penny) << c.What;
    EXPECT_NEAR(sum.RepaymentDue(), c.Balance < 0 ? -c.Balance : 0, Penny) << c.What;
  }
}

TEST(Summary, AnOverpaymentIsRepaidWhetherOrNotTaxIsCollectedThroughTheCode) {
  double repayment[2] = {};
  for (const int collect : {0, 1}) {
    TEngineOnDocument e(H3At1000);
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = 30000;
    e.Job().TaxDeducted = 7000;
    e.Doc.OtherInformation.AlreadyPaid.FirstPaymentOnAccount = 250;
    e.Doc.OtherInformation.OtherMatters.CollectThroughCode = collect;
    e.Recompute();
    repayment[collect] = e.Engine.SUM().RepaymentDue();
    EXPECT_EQ(e.Engine.SUM().TaxToBeCodedOut(), 0) << collect;
    // Payments on account are based on the tax left after deductions, before the 250 already paid
    // comes off.
    EXPECT_EQ(e.Engine.PAY().NetLiabilityForPayments(), e.Engine.SUM().TotalDueAfterTaxDeducted())
        << collect;
  }
  // Without this the comparison below would also hold for two zeros.
  EXPECT_GT(repayment[0], 0);
  EXPECT_EQ(repayment[1], repayment[0]);
}

// Nothing is carried back, so the totals with and without it agree and the effect is 0. The 150
// claimed now still comes off the balance, which ends at 542.90.
TEST(Summary, WithNothingBroughtBackTheReliefClaimedNowIsReclaimed) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  e.Job().TaxablePay = 22000;
  e.Job().TaxDeducted = 3000;
  e.Doc.OtherInformation.OtherMatters.TaxReliefClaimedNow = 150;
  e.Recompute();
  // Read before the carry-back runs, to show afterwards that its runs leave the ordinary liability
  // as it was.
  const double liabilityBefore = e.Engine.TOTTAX().IncomeTaxAndClass4Due();

  TCarryBack& carryBack = e.Engine.CarryBack();
  EXPECT_NEAR(carryBack.TotalWithoutCarryBack(), 692.90, Penny);
  EXPECT_NEAR(carryBack.TotalWithCarryBack(), 692.90, Penny);
  EXPECT_EQ(carryBack.CarryBackEffect(), 0);
  EXPECT_EQ(carryBack.TaxReclaimingNow(), 150);
  // A switch left on would carry the setting of a trial run into later reads.
  EXPECT_EQ(e.Engine.TST().CarryBackSwitch, 0);
  EXPECT_EQ(e.Engine.TOTTAX().IncomeTaxAndClass4Due(), liabilityBefore);
  EXPECT_NEAR(e.Engine.SUM().BalanceForYear(), 692.90 - 150, Penny);
}

// The carry-back resets the engine twice on each of its two runs; the balance
// keeps what it read and runs it only once.
TEST(Summary, TheCarryBackRunsOncePerBalance) {
  TEngineOnDocument e;
  e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
  e.Job().TaxablePay = 41000;
  e.Job().TaxDeducted = 6000;
  e.Doc.OtherInformation.AlreadyPaid.FirstPaymentOnAccount = 400;
  e.Recompute();
  // Attached after Recompute, so that the count begins with the balance.
  TResetCounter counter(e.Engine);

  const double balance = e.Engine.SUM().BalanceForYear();
  EXPECT_EQ(counter.Resets, 4);
  EXPECT_NEAR(balance, 9351.60 - 6000 - 400, Penny);
  // This read and the ones after it use the kept balance, which is why the count is still 4 below.
  EXPECT_EQ(e.Engine.SUM().BalanceForYear(), balance);
  EXPECT_EQ(e.Engine.SUM().BalancingPayment(), balance);
  EXPECT_EQ(e.Engine.SUM().RepaymentDue(), 0);
  EXPECT_NEAR(e.Engine.SUM().CreditsAgainstBalance(), 400, Penny);
  EXPECT_EQ(counter.Resets, 4);
  EXPECT_EQ(e.Engine.TST().CarryBackSwitch, 0);

  // The January payment reads the first payment on account before the
  // balance resets the engine.
  e.Recompute();
  counter.Resets = 0;
  const double january = e.Engine.PAY().JanuaryPaymentDue();
  EXPECT_EQ(counter.Resets, 4);
  // The balance of 2,951.60 and the first payment of 1,675.80 fall due together, 4,627.40 in all.
  // The 400 already paid lowers the balance but not the new payment on account.
  EXPECT_NEAR(january, balance + e.Engine.PAY().FirstPaymentOnAccount(), Penny);
  EXPECT_NEAR(e.Engine.PAY().FirstPaymentOnAccount(), (9351.60 - 6000) / 2, Penny);
}

// Employees from start to finish: the tax on the pay and interest, the tax
// deducted, the payments on account made, the balance and the next January.
TEST(Summary, EmployeesEndToEnd) {
  // PaymentsMade is the sum of the two payments on account. January is Balance plus FirstPayment
  // in each row, and is negative where the balance is a repayment.
  struct Case {
    const char* What;
    double Pay, PayeDeducted, UntaxedInterest, PaymentsMade;
    double TaxDue, Balance, FirstPayment, January;
  };
  // In the third row 10,551.60 less 7,900 leaves 2,651.60. Half of it, 1,325.80, is the new
  // payment on account, and the 1,000 already paid brings the balance down to 1,651.60; together
  // they make the 2,977.40 due in January.
  const Case cases[] = {
      // 152 + 16,095 x 0.22; too little left to pay for payments on account.
      {"a balancing payment", 22000, 3500, 0, 0, //
       3692.90, 192.90, 0, 192.90},
      {"a repayment", 22000, 3900, 0, 0, //
       3692.90, -207.10, 0, -207.10},
      // 9,351.60 on the pay and 3,000 of interest at 40%: 2,651.60 left to pay,
      // at least H4 and a fifth of 10,551.60.
      {"payments on account", 41000, 7900, 3000, 1000, //
       10551.60, 1651.60, 1325.80, 2977.40},
      // 600 of interest at 20%: the net 132 is below H4.
      {"a small balance", 22000, 3692.90, 600, 0, //
       3812.90, 120, 0, 120},
  };
  for (const auto& c : cases) {
    TEngineOnDocument e;
    e.Doc.PersonalDetails.DateOfBirth = WorkingAge;
    e.Job().TaxablePay = c.Pay;
    e.Job().TaxDeducted = c.PayeDeducted;
    e.Doc.Income.Savings.Interest.GrossTotal = c.UntaxedInterest;
    e.Doc.OtherInformation.AlreadyPaid.FirstPaymentOnAccount = c.PaymentsMade / 2;
    e.Doc.OtherInformation.AlreadyPaid.SecondPaymentOnAccount = c.PaymentsMade / 2;
    e.Recompute();
    EXPECT_NEAR(e.Engine.TOTTAX().IncomeTaxAndClass4Due(), c.TaxDue, Penny) << c.What;
    // January is read before the balance is asked for directly; the first payment on account is
    // read last and must have survived the resets.
    EXPECT_NEAR(e.Engine.PAY().JanuaryPaymentDue(), c.January, Penny) << c.What;
    EXPECT_NEAR(e.Engine.SUM().BalanceForYear(), c.Balance, Penny) << c.What;
    EXPECT_NEAR(e.Engine.SUM().RepaymentDue(), c.Balance < 0 ? -c.Balance : 0, Penny) << c.What;
    EXPECT_NEAR(e.Engine.PAY().FirstPaymentOnAccount(), c.FirstPayment, Penny) << c.What;
  }
}
