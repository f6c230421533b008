/*
 * Works out the repayment from two pools of income. EarnedIncome always counts, while
 * UnearnedIncome must pass a test against B92, so moving a source from one pool to the other can
 * change the result. From their sum come off losses, expenses, pension contributions and the
 * threshold; the remainder is multiplied by B94 and reduced by what was already deducted. The
 * class stores no results, so each call works through the other calculators again.
 */
#include "TSTUDENTS.h"

#include "engine/SumOver.h"
#include "engine/TAJOB.h"
#include "engine/TAllOthInc.h"
#include "engine/TBENEFITS.h"
#include "engine/TEXPENSES.h"
#include "engine/TEstates.h"
#include "engine/TFORLIFE.h"
#include "engine/TFiscora.h"
#include "engine/TForOthr.h"
#include "engine/TForSandI.h"
#include "engine/THOLLETS.h"
#include "engine/TLifeIns.h"
#include "engine/TMOR.h"
#include "engine/TMOREXP.h"
#include "engine/TOthouts.h"
#include "engine/TPARTPROFIT.h"
#include "engine/TPARTTAXED.h"
#include "engine/TPARTUNTAXED.h"
#include "engine/TPENSIONS.h"
#include "engine/TPROPRTY.h"
#include "engine/TPenCont.h"
#include "engine/TSELF.h"
#include "engine/TSHARESCHEMES.h"
#include "engine/TSORTINC.h"
#include "engine/TTRUSTS.h"
#include "engine/TTST.h"
#include "engine/Tlumpsum.h"
#include "engine/Tperks.h"
#include "engine/Twrkabrd.h"
#include "model/TTaxDocument.h"
#include "platform/core/Numbers.h"

// Wider than the money pay: assets transferred, own-car payments, expenses payments and taxable
// lump sums count too. JobDeductions is taken off only in EmploymentEarnings, where the floor is
// applied.
double TSTUDENTS::JobEarnings(const TJob& job) {
  return Root.AJOB().MoneyTotal(job) + job.FringeBenefits.OtherBenefits.AssetsTransferred +
         job.Expenses.OwnCarReceived + Root.perks().ExpensesPaymentsReceived(job) +
         Root.lumpsum().TaxableLumpSums(job);
}

double TSTUDENTS::JobDeductions(const TJob& job) {
  return Root.EXPENSES().ExpensesPaid(job) + Root.wrkabrd().ForeignEarningsDeduction(job) +
         Root.wrkabrd().ForeignTaxNoCreditRelief(job);
}

// With one job earning 10,000 less 2,000 and another 500 less 900, the result is 8,000 + 0 =
// 8,000, not 7,600.
double TSTUDENTS::EmploymentEarnings() {
  return SumOver(Document().Income.Employment.JobList, [&](const TJob& job) {
    return MaxDouble(0, JobEarnings(job) - JobDeductions(job));
  });
}

double TSTUDENTS::MinisterIncome() {
  return Root.MOR().TotalTaxableIncome() + Root.MOREXP().ExpensesPaymentsReceived();
}

// TotalTaxableIncome is read whole in MinisterIncome, so the accommodation, vouchers and benefits
// that are not to count are taken off again here.
double TSTUDENTS::MinisterExclusions() {
  return Root.MOR().LivingAccommodationVouchersAndCreditCards() +
         Root.MOR().TaxableBenefitsAndExpenses();
}

double TSTUDENTS::MinisterEarnings() {
  return MaxDouble(0, MinisterIncome() - MinisterExclusions());
}

double TSTUDENTS::ShareSchemeGains() {
  return Root.SHARESCHEMES().TotalTaxableAmountShareOptions();
}

double TSTUDENTS::TradingProfits() {
  return Root.SELF().TotalTaxableProfitsAllBusinesses() +
         Root.PARTPROFIT().TotalShareOfIncomeNotAt10Or20();
}

// Counted as unearned, apart from the partnership's trading share in TradingProfits, so it has to
// pass the B92 test.
double TSTUDENTS::PartnershipInvestmentIncome() {
  return Root.PARTUNTAXED().TotalUntaxedIncomeLiableAt20() +
         Root.PARTTAXED().TotalTaxedIncomeLiableAt10() +
         Root.PARTTAXED().TotalTaxedIncomeLiableAt20();
}

double TSTUDENTS::FurnishedHolidayLettingsProfit() {
  return Root.HOLLETS().ProfitForYear();
}

// The lettings profit is already in EarnedIncome and is taken out here so that it counts once. Of
// a property profit of 5,000 with 3,000 from lettings, 2,000 is left; if lettings exceed the
// whole, the floor gives 0.
double TSTUDENTS::OtherPropertyIncome() {
  return MaxDouble(0, Root.PROPRTY().ProfitForYear() - FurnishedHolidayLettingsProfit());
}

double TSTUDENTS::ForeignIncome() {
  TForSandI& savings = Root.ForSandI();
  return savings.TotalAmountChargeableOnInterestEtc() + savings.TotalAmountChargeableOnDividends() +
         savings.TotalAmountChargeableOnDividendsOverseas() +
         Root.ForOthr().TotalAmountChargeableOnPensionsEtc() + Root.FORLIFE().TotalGains();
}

double TSTUDENTS::TrustsAndEstatesIncome() {
  return Root.TRUSTS().TotalTaxableAmount() + Root.Estates().TotalTaxableAmount();
}

// Reads the rows of TSORTINC, so a change to UKInterest or UKDividends there changes the repayment
// as well.
double TSTUDENTS::UKInterestAndDividends() {
  return Root.SORTINC().UKInterestTotal() + Root.SORTINC().UKDividendsTotal();
}

double TSTUDENTS::StatutorySickAndMaternityPay() {
  return Root.BENEFITS().StatutorySickAndMaternityPay();
}

// Benefits are named one by one instead of taking their taxable total. Statutory sick and
// maternity pay is absent because EarnedIncome counts it.
double TSTUDENTS::PensionsAndBenefits() {
  TBENEFITS& benefits = Root.BENEFITS();
  return Root.PENSIONS().TotalPensions() + benefits.WidowedMothersAllowance() +
         benefits.InvalidCareAllowance() + benefits.IndustrialDeathBenefitPension() +
         benefits.JobseekersAllowance();
}

double TSTUDENTS::LifeInsuranceGains() {
  return Root.LifeIns().TotalGainsAndRefunds();
}

double TSTUDENTS::OtherIncome() {
  return Root.AllOthInc().OtherIncomeAfterLosses();
}

double TSTUDENTS::EarnedIncome() {
  return EmploymentEarnings() + MinisterEarnings() + TradingProfits() +
         FurnishedHolidayLettingsProfit() + StatutorySickAndMaternityPay();
}

double TSTUDENTS::UnearnedIncome() {
  return ShareSchemeGains() + PartnershipInvestmentIncome() + OtherPropertyIncome() +
         ForeignIncome() + TrustsAndEstatesIncome() + UKInterestAndDividends() +
         PensionsAndBenefits() + LifeInsuranceGains() + OtherIncome();
}

double TSTUDENTS::UnearnedIncomeCounted() {
  const double unearned = UnearnedIncome();
  // The test is all or nothing and strict: were B92 2,000, income of 2,000 would count as 0 and
  // income of 2,001 as 2,001. With B92 not negative, a negative sum counts as 0 and cannot reduce
  // earned income.
  if (unearned > Root.Varia().B92) return unearned;
  return 0;
}

double TSTUDENTS::IncomeForRepayment() {
  return EarnedIncome() + UnearnedIncomeCounted();
}

double TSTUDENTS::LossesSetAgainstOtherIncome() {
  return Root.TST().BusinessLossesAgainstOtherIncome() +
         Root.TST().PartnershipLossesAgainstOtherIncome();
}

double TSTUDENTS::PropertyLossesAgainstTotalIncome() {
  const TProperty& property = Document().Income.Property;
  return property.HolidayLetsLossAgainstTotalIncome + property.LossAgainstTotalIncome;
}

double TSTUDENTS::PostCessationExpenses() {
  return Root.Othouts().PostCessationExpensesEtc();
}

double TSTUDENTS::PensionContributions() {
  return Root.PenCont().TotalPensionRelief();
}

double TSTUDENTS::RepaymentThreshold() {
  return Root.Varia().B93;
}

// The threshold is added to the deductions so that IncomeAboveThreshold floors once, after
// everything is off. Income of 15,000 with deductions of 1,000 and a threshold of 10,000 leaves
// 4,000.
double TSTUDENTS::DeductionsAndThreshold() {
  return LossesSetAgainstOtherIncome() + PropertyLossesAgainstTotalIncome() +
         PostCessationExpenses() + PensionContributions() + RepaymentThreshold();
}

double TSTUDENTS::IncomeAboveThreshold() {
  return MaxDouble(0, IncomeForRepayment() - DeductionsAndThreshold());
}

double TSTUDENTS::RepaymentBeforeDeductions() {
  return IncomeAboveThreshold() * Root.Varia().B94;
}

double TSTUDENTS::RepaymentsAlreadyDeducted() {
  return Root.AJOB().StudentLoanDeductions() +
         Document().Income.Employment.MinistersOfReligion.Income.StudentLoanDeductions;
}

double TSTUDENTS::StudentLoanRepaymentDue() {
  // Truncation comes after the subtraction, so pence already deducted still matter: 400 less
  // 250.75 is 149.25, which gives 149.
  const double due = RepaymentBeforeDeductions() - RepaymentsAlreadyDeducted();
  if (due < 0) return 0;
  return double(Trunc(due));
}
