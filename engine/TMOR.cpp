/*
 * Builds a minister's taxable income and UK tax from the entries and three sibling calculators.
 * The income lines less excluded items, plus any taxable benefits, less expenses paid out, give
 * the figure for the post; other ministerial income and lump sums are then added and foreign
 * deductions taken off. Benefits come through MORBEN, which itself asks MOREXP for the payments
 * received, while the expenses paid out are read from MOREXP directly. Tax is totalled separately
 * and does not affect the income.
 */
#include "TMOR.h"

#include "engine/SumOver.h"
#include "engine/TFiscora.h"
#include "engine/TMORBEN.h"
#include "engine/TMOREXP.h"
#include "engine/TMORLUMP.h"
#include "model/TTaxDocument.h"

namespace {

const TMORIncome& Income(const TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.Income;
}

// An income field reaches the taxable total only by being listed here. Chaplaincy, other
// ministerial income and pension are left out because TotalTaxableIncome adds them later, and
// listing them would count them twice.
constexpr double TMORIncome::*IncomeLines[] = {
    &TMORIncome::SalaryOrStipend,     &TMORIncome::Fees,
    &TMORIncome::Offerings,           &TMORIncome::GiftsAndGrants,
    &TMORIncome::ExpensesPaidForYou,  &TMORIncome::AccommodationVouchersCards,
    &TMORIncome::RoundSumExpenses,    &TMORIncome::MileageAllowance,
    &TMORIncome::OtherIncomeFromPost,
};

}  // namespace

double TMOR::SalaryOrStipend() {
  return Income(Document()).SalaryOrStipend;
}

double TMOR::Fees() {
  return Income(Document()).Fees;
}

double TMOR::Offerings() {
  return Income(Document()).Offerings;
}

double TMOR::GiftsAndGrants() {
  return Income(Document()).GiftsAndGrants;
}

// An income line, added to the total, unlike the expenses the minister pays, which TMOREXP
// supplies as a deduction.
double TMOR::PersonalAndVicarageOrManseExpenses() {
  return Income(Document()).ExpensesPaidForYou;
}

double TMOR::LivingAccommodationVouchersAndCreditCards() {
  return Income(Document()).AccommodationVouchersCards;
}

double TMOR::RoundSumExpensesAndRentAllowances() {
  return Income(Document()).RoundSumExpenses;
}

double TMOR::MileageAllowance() {
  return Income(Document()).MileageAllowance;
}

double TMOR::OtherIncomeFromPostOrAppointmentAndBalancingCharges() {
  return Income(Document()).OtherIncomeFromPost;
}

double TMOR::ExcludedItems() {
  return Income(Document()).ExcludedItems;
}

double TMOR::ChaplaincyIncome() {
  return Income(Document()).ChaplaincyIncome;
}

double TMOR::AnyOtherIncomeAsMinister() {
  return Income(Document()).OtherIncomeAsMinister;
}

double TMOR::ClergyPension() {
  return Income(Document()).ClergyPension;
}

double TMOR::ForeignEarningsAndForeignEarningsDeduction() {
  return Income(Document()).ForeignEarningsNotTaxable;
}

double TMOR::ForeignTaxForWhichTaxCreditReliefNotClaimed() {
  return Income(Document()).ForeignTaxNotClaimed;
}

double TMOR::SalaryOrStipendUkTax() {
  return Income(Document()).SalaryOrStipendTax;
}

double TMOR::GiftsAndGrantsUkTax() {
  return Income(Document()).GiftsAndGrantsTax;
}

double TMOR::RoundSumExpensesAndRentAllowancesUkTax() {
  return Income(Document()).RoundSumExpensesTax;
}

double TMOR::OtherIncomeFromPostOrAppointmentUkTax() {
  return Income(Document()).OtherIncomeFromPostTax;
}

double TMOR::ChaplaincyIncomeUkTax() {
  return Income(Document()).ChaplaincyIncomeTax;
}

double TMOR::AnyOtherIncomeAsMinisterUkTax() {
  return Income(Document()).OtherIncomeAsMinisterTax;
}

double TMOR::ClergyPensionUkTax() {
  return Income(Document()).ClergyPensionTax;
}

// Only an answer of exactly 1 counts as yes; any other value leaves the benefits out of the
// income.
bool TMOR::PaidAtRateOf8500OrMore() {
  return Income(Document()).PaidAt8500OrMore == 1;
}

double TMOR::TotalIncomeReceived() {
  return SumOfFields(Income(Document()), IncomeLines);
}

double TMOR::TotalIncomeLessExcludedItems() {
  return TotalIncomeReceived() - ExcludedItems();
}

// The test covers the payments received towards expenses as well as the benefits. Expenses paid
// out are deducted whatever the rate.
double TMOR::TaxableBenefitsAndExpenses() {
  if (!PaidAtRateOf8500OrMore()) return 0;
  return Root.MORBEN().TotalBenefitsAndExpenses();
}

double TMOR::TaxableIncomeBenefitsAndExpensesReceived() {
  return TotalIncomeLessExcludedItems() + TaxableBenefitsAndExpenses();
}

double TMOR::TaxableIncomeLessExpenses() {
  return TaxableIncomeBenefitsAndExpensesReceived() - Root.MOREXP().TotalExpensesPaidOut();
}

double TMOR::OtherIncomeAsMinisterTotalIncome() {
  return ChaplaincyIncome() + AnyOtherIncomeAsMinister() + ClergyPension();
}

double TMOR::LumpSumsTotal() {
  return Root.MORLUMP().TaxableLumpSums();
}

// Foreign tax with no credit claimed for it is taken off the income here, not off the tax.
double TMOR::ForeignDeductions() {
  return ForeignEarningsAndForeignEarningsDeduction() +
         ForeignTaxForWhichTaxCreditReliefNotClaimed();
}

// Income after expenses of 12,000, other income of 3,000, lump sums of 5,000 and foreign
// deductions of 1,000 give 19,000. The result can be negative.
double TMOR::TotalTaxableIncome() {
  return TaxableIncomeLessExpenses() + OtherIncomeAsMinisterTotalIncome() + LumpSumsTotal() -
         ForeignDeductions();
}

// Box R is already inside LumpSumsTotal, so it is taken out again here while boxes H and Q stay
// in. A total of 19,000 with 4,000 in box R leaves 15,000.
double TMOR::TaxableIncomeExcludingBoxR() {
  return MaxDouble(0, TotalTaxableIncome() - Root.MORLUMP().FromBoxR());
}

double TMOR::TotalTaxPaidOnIncome() {
  return SalaryOrStipendUkTax() + GiftsAndGrantsUkTax() + RoundSumExpensesAndRentAllowancesUkTax() +
         OtherIncomeFromPostOrAppointmentUkTax();
}

double TMOR::OtherIncomeAsMinisterTotalTax() {
  return ChaplaincyIncomeUkTax() + AnyOtherIncomeAsMinisterUkTax() + ClergyPensionUkTax();
}

// Tax on the lump sums is a single entry, read straight from their record.
double TMOR::TotalUkTaxPaid() {
  return TotalTaxPaidOnIncome() + OtherIncomeAsMinisterTotalTax() +
         Document().Income.Employment.MinistersOfReligion.LumpSums.TaxDeducted;
}
