/*
 * Resets a job record and prints the employment section. TEmployment::Report hands the job list to
 * the report writer and then lets the share schemes and the ministers of religion print
 * themselves. In the same way TJob::Report prints its own fields first and then passes the writer
 * to the records it owns. Reporting changes no data.
 */
#include "Employment.h"

// The constructor relies on this for the first value of every number declared in TJob, so a new
// numeric field must be added here or it starts indeterminate.
void TJob::Clear() {
  Tag = "[Job]";
  ItemNumber = 0;
  // The dates too: empty, not the blank date.
  for (std::string* text : {&EmployerName, &PAYEReference, &DateStarted, &DateFinished, &Postcode})
    text->clear();
  Address.Clear();
  AdditionalInformation.Clear();
  Director = CloseCompany = 0;
  Tips = ShareSchemesAmount = TaxablePay = PayrollGiving = PensionContributions = 0;
  OtherPayments = TaxDeducted = StudentLoanDeductions = 0;
}

void TJob::Report(TReport& out) const {
  out.Heading("JOB DETAILS", '-');
  out.Line("Employer       : " + EmployerName);
  out.Block("Address        : ", Address, 15);
  out.Line("Postcode       : " + Postcode);
  out.Line("PAYE Ref       : " + PAYEReference);
  out.Line("Date started   : " + DateStarted);
  out.Line("Date finished  : " + DateFinished);
  out.Line();
  out.Flag(Director, "I was a director of this company");
  out.Flag(CloseCompany, "This is a close company");
  out.Line();
  out.Money("Tips            : ", Tips);
  out.Money("Share schemes   : ", ShareSchemesAmount);
  out.Money("Gross income    : ", TaxablePay);
  out.Money("Payroll giving  : ", PayrollGiving);
  out.Money("Pension conts.  : ", PensionContributions);
  out.Money("Other payments  : ", OtherPayments);
  out.Money("Tax deducted    : ", TaxDeducted);
  out.Money("Student Loan Deductions : ", StudentLoanDeductions);
  out.Line();
  Expenses.Report(out);
  FringeBenefits.Report(out);
  LumpSums.Report(out);
  WorkAbroad.Report(out);
  out.Line();
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}

bool TEmployment::HasEmployment() const {
  // A job without an employer name does not count, so a list holding just a blank job gives false,
  // as an empty list does.
  for (const auto& job : JobList)
    if (!job->EmployerName.empty()) return true;
  return false;
}

void TEmployment::Report(TReport& out) const {
  out.Heading("EMPLOYMENT DETAILS", '-');
  out.Line();
  // The member pointer tells the report which field serves as a job's name.
  out.NamedItems(JobList, &TJob::EmployerName);
  ShareSchemes.Report(out);
  MinistersOfReligion.Report(out);
}
