/*
 * Fills the two employment pages for one job at a time, mixing figures copied from the job's
 * record with figures the calculators work out from the same job. CurrentItem picks the job: both
 * fill methods fetch it through Job() and write nothing when it returns null. Box numbers start
 * again at 0 on page 2, so a number means something only together with its page.
 */
#include "TfSA101.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"


TfSA101::TfSA101(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA101");
}

int TfSA101::ItemCount() const {
  return Doc.Income.Employment.JobList.Count();
}

std::string TfSA101::ItemName(int index) const {
  return Doc.Income.Employment.JobList[index].EmployerName;
}

// The document's own current job follows only when inModelList is set; otherwise the document
// stays as it is. The index is stored without a range check.
void TfSA101::SelectItem(int index, bool inModelList) {
  if (inModelList) Doc.Income.Employment.JobList.CurrentIndex = index;
}

// The range is checked on every call, so an empty list or a stale index gives null. With two jobs,
// 0 and 1 find a job and 2 does not. The pointer leads into the document's list and is not a copy.
const TJob* TfSA101::Job() const {
  const TJobList& jobs = Doc.Income.Employment.JobList;
  return CurrentItem >= 0 && CurrentItem < jobs.Count() ? &jobs[CurrentItem] : nullptr;
}

void TfSA101::FillPage1() {
  TFiscora& e = *CalcEngine;
  TPageFiller fill(*LayoutPage);
  if (!Job()) return;
  const TJob& job = *Job();
  const TOtherFringeBenefits& other = job.FringeBenefits.OtherBenefits;
  fill.Text(0, job.PAYEReference);
  fill.Text(1, job.EmployerName);
  fill.Text(2, job.DateStarted);
  fill.Text(3, job.DateFinished);
  fill.Lines(4, job.Address);
  fill.Text(5, job.Postcode);
  fill.Tick(6, job.Director == 1);
  fill.Tick(7, job.CloseCompany == 1);
  fill.MoneyOrZero(8, e.AJOB().PaymentsFromP60(job));
  fill.Money(9, e.AJOB().Tips(job));
  fill.Money(10, e.AJOB().OtherPayments(job));
  fill.MoneyOrZero(11, job.TaxDeducted);
  fill.Money(12, other.AssetsTransferred);
  fill.Money(13, other.Vans);
  fill.Money(14, other.Vouchers);
  fill.Money(15, other.BeneficialLoans);
  fill.Money(16, other.LivingAccommodation);
  // This amount is taken off again in box 22, so that it does not show twice. If the payments
  // received come to 500 and this to 120, box 17 gets 120 and box 22 gets 380.
  fill.Money(17, job.Expenses.OwnCarReceived);
  fill.Money(18, other.PrivateMedical);
  fill.Money(19, job.FringeBenefits.CarBenefit);
  fill.Money(20, other.OtherBenefits);
  fill.Money(21, job.FringeBenefits.CarFuelBenefit);
  // Mileage allowance has its own box.
  fill.Money(22, e.perks().ExpensesPaymentsReceived(job) - job.Expenses.OwnCarReceived);
  fill.Text(23, NameText(Doc.PersonalDetails));
  fill.Text(24, Doc.PersonalDetails.TaxReference);
}

void TfSA101::FillPage2() {
  TFiscora& e = *CalcEngine;
  TPageFiller fill(*LayoutPage);
  if (!Job()) return;
  const TJob& job = *Job();
  const TExpenses& expenses = job.Expenses;
  fill.Money(0, e.lumpsum().Exemption(job));
  fill.Money(1, e.lumpsum().ForeignServiceAndDisability(job));
  fill.Money(2, job.LumpSums.RetirementDeath);
  fill.Money(3, e.lumpsum().TaxableFromBoxH(job));
  fill.Money(4, e.lumpsum().TaxableFromBoxQ(job));
  fill.Money(5, e.lumpsum().TaxableFromBoxR(job));
  fill.Money(6, job.LumpSums.TaxDeducted);
  fill.Money(7, e.wrkabrd().ForeignEarningsNotTaxableInTheUK(job));
  // Three claims share one box: 200 for the own car, 50 for other travel and 80 for hotels show as
  // 330.
  fill.Money(8, expenses.OwnCarClaimed + expenses.OtherTravelClaimed + expenses.HotelClaimed);
  fill.Money(9, expenses.FixedDeductions);
  fill.Money(10, expenses.ProfessionalFeesClaimed);
  fill.Money(11, expenses.OtherExpensesClaimed + expenses.PhoneClaimed);
  fill.Tick(12, expenses.HomeToWorkIncluded == 1);
  fill.Money(13, e.wrkabrd().ForeignEarningsDeduction(job));
  fill.Money(14, e.wrkabrd().ForeignTaxNoCreditRelief(job));
  fill.Money(15, job.StudentLoanDeductions);
  fill.Lines(16, job.AdditionalInformation);
}
