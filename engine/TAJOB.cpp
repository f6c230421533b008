/*
 * Builds one job's taxable income in steps: pay, other payments and tips make the money total,
 * benefits and lump sums go on top, and expenses and work-abroad deductions come off. The totals
 * then run the same chain for each job in the document's list. No result is stored, so each call
 * works the chain out again from the document and the other calculators.
 */
#include "TAJOB.h"

#include "engine/SumOver.h"
#include "engine/TEXPENSES.h"
#include "engine/TFiscora.h"
#include "engine/Tlumpsum.h"
#include "engine/Tperks.h"
#include "engine/Twrkabrd.h"
#include "model/TTaxDocument.h"

double TAJOB::PaymentsFromP60(const TJob& job) {
  return job.TaxablePay;
}

double TAJOB::OtherPayments(const TJob& job) {
  return job.OtherPayments;
}

double TAJOB::Tips(const TJob& job) {
  return job.Tips;
}

double TAJOB::MoneyTotal(const TJob& job) {
  return PaymentsFromP60(job) + OtherPayments(job) + Tips(job);
}

double TAJOB::PayAndBenefits(const TJob& job) {
  return MoneyTotal(job) + Root.perks().BenefitsAndExpensesReceived(job);
}

// Floored before the lump sums are added, so a negative figure cannot eat into them: -200 with
// lump sums of 1,000 gives 1,000, not 800.
double TAJOB::PayAndBenefitsFloored(const TJob& job) {
  return MaxDouble(0, PayAndBenefits(job));
}

double TAJOB::IncomeBeforeDeductions(const TJob& job) {
  return PayAndBenefitsFloored(job) + Root.lumpsum().TaxableLumpSums(job);
}

double TAJOB::TotalFromJob(const TJob& job) {
  return IncomeBeforeDeductions(job);
}

double TAJOB::JobDeductions(const TJob& job) {
  return Root.EXPENSES().ExpensesPaid(job) + Root.wrkabrd().WorkAbroadDeductions(job);
}

double TAJOB::NetIncome(const TJob& job) {
  return TotalFromJob(job) - JobDeductions(job);
}

double TAJOB::NetIncomeFromJob(const TJob& job) {
  return NetIncome(job);
}

// With jobs that come to 5,000 and -300 the total is 5,000, not 4,700.
double TAJOB::TaxableIncomeFromJob(const TJob& job) {
  return MaxDouble(0, NetIncomeFromJob(job));
}

double TAJOB::TotalTaxableIncome() {
  return SumOver(Document().Income.Employment.JobList,
                 [&](const TJob& job) { return TaxableIncomeFromJob(job); });
}

// The box R sums come off the total after deductions, so they can exceed it: 3,000 less 4,000
// gives 0.
double TAJOB::EmploymentIncomeExcludingBoxR() {
  return MaxDouble(0, TotalTaxableIncome() - Root.lumpsum().TotalFromBoxR());
}

double TAJOB::StudentLoanDeductions() {
  return SumOver(Document().Income.Employment.JobList,
                 [](const TJob& job) { return job.StudentLoanDeductions; });
}
