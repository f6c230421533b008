/*
 * Adds the employment pages to the return, taking a job at a time. AddEmploymentForms creates the
 * form and passes it to AddEmployer and AddIncome, then adds the student loan figure and the job's
 * notes itself. Plain entries are copied from the job, while figures that need working out come
 * from the engine's calculators, which are handed the same job. Elements are added in the order of
 * the calls, so moving a statement moves its element in the return.
 */
#include "EmploymentForms.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/PersonalText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "filing/core/ValueFormats.h"
#include "model/TTaxDocument.h"

namespace {

void AddEmployer(TXMLObject& form, const TJob& job) {
  TXMLObject& e = form.AddChild("DetailsOfEmployer");
  // A job's reference also loses backslashes and full stops.
  e.AddValue("PAYEReference", StripChars(job.PAYEReference, "/\\-. "));
  e.AddValue("Name", job.EmployerName);
  e.AddValue("DateEmploymentStarted", XmlDateText(job.DateStarted));
  e.AddValue("DateEmploymentFinished", XmlDateText(job.DateFinished));
  TXMLObject& address = e.AddChild("EmployersAddress");
  AddAddressLines(address, job.Address);
  address.AddValue("Postcode", job.Postcode);
  e.AddValue("Director", IntToYN(job.Director));
  e.AddValue("CloseCompany", IntToYN(job.CloseCompany));
}

void AddIncome(TXMLObject& form, const TJob& job, TFiscora& engine) {
  const TExpenses& x = job.Expenses;
  const TFringeBenefits& fringe = job.FringeBenefits;
  const TOtherFringeBenefits& other = fringe.OtherBenefits;
  Tlumpsum& lump = engine.lumpsum();
  Twrkabrd& abroad = engine.wrkabrd();
  TXMLObject& income = form.AddChild("IncomeFromEmployment");
  // The three payments are worked out by the AJOB calculator, but the tax deducted is the job's
  // own entry.
  AddAmountGroup(income, "Money",
                 {{"PaymentsFromP60", engine.AJOB().PaymentsFromP60(job)},
                  {"Tips", engine.AJOB().Tips(job)},
                  {"OtherPayments", engine.AJOB().OtherPayments(job)},
                  {"TaxDeducted", job.TaxDeducted}});
  // Own car payments have an entry of their own, MileageAllowances, so they are taken off the
  // expenses payments at the end of the group. With 900 from the calculator and 250 received for
  // the car, 250 goes to mileage and 650 to expenses. Dropping the subtraction would file the 250
  // twice.
  AddAmountGroup(
      income, "BenefitsAndExpenses",
      {{"AssetsTransferredPaymentsMade", other.AssetsTransferred},
       {"VouchersCreditCards", other.Vouchers},
       {"LivingAccommodation", other.LivingAccommodation},
       {"MileageAllowances", x.OwnCarReceived},
       {"CompanyCars", fringe.CarBenefit},
       {"FuelForCompanyCars", fringe.CarFuelBenefit},
       {"Vans", other.Vans},
       {"InterestFreeAndLowInterestLoans", other.BeneficialLoans},
       {"PrivateMedicalOrDentalInsurance", other.PrivateMedical},
       {"OtherBenefits", other.OtherBenefits},
       {"ExpensesPaymentsReceivedAndBalancingCharges",
        engine.perks().ExpensesPaymentsReceived(job) - x.OwnCarReceived}});
  TXMLObject& lumpSums = income.AddChild("LumpSumsAndCompensationPaymentsOrBenefits");
  AddAmountGroup(lumpSums, "Reliefs",
                 {{"Exemption", lump.Exemption(job)},
                  {"ForeignServiceAndDisability", lump.ForeignServiceAndDisability(job)},
                  {"RetirementAndDeathLumpSums", job.LumpSums.RetirementDeath}});
  AddAmountGroup(lumpSums, "TaxableLumpSums",
                 {{"FromBoxH", lump.TaxableFromBoxH(job)},
                  {"FromBoxQ", lump.TaxableFromBoxQ(job)},
                  {"FromBoxR", lump.TaxableFromBoxR(job)},
                  {"TaxDeducted", job.LumpSums.TaxDeducted}});
  AddAmounts(income,
             {{"ForeignEarningsNotTaxableInTheUK", abroad.ForeignEarningsNotTaxableInTheUK(job)}});
  // The group's element is kept because the home to work answer, which is not an amount, has to go
  // inside it after the amounts. Several entries share a box: own car 300, other travel 120 and
  // hotels 80 are filed as 500 of travel, and phone costs go in with the other expenses.
  TXMLObject& expenses = AddAmountGroup(
      income, "ExpensesIncurredInDoingYourJob",
      {{"TravelAndSubsistenceCosts", x.OwnCarClaimed + x.OtherTravelClaimed + x.HotelClaimed},
       {"FixedDeductionsForExpenses", x.FixedDeductions},
       {"ProfessionalFeesAndSubscriptions", x.ProfessionalFeesClaimed},
       {"OtherExpensesAndCapitalAllowances", x.OtherExpensesClaimed + x.PhoneClaimed}});
  expenses.AddValue("IncludesTravelBetweenHomeAndWork", IntToYN(x.HomeToWorkIncluded));
  AddAmounts(income,
             {{"ForeignEarningsDeduction", abroad.ForeignEarningsDeduction(job)},
              {"ForeignTaxForWhichTaxCreditReliefNotClaimed", abroad.ForeignTaxNoCreditRelief(job)}});
}

}  // namespace

void AddEmploymentForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  const TEmployment& employment = document.Income.Employment;
  // The test is made once for the whole list and not per job, so a job without an employer's name
  // still gets its form when HasEmployment is true.
  if (!employment.HasEmployment()) return;
  for (int i = 0; i < employment.JobList.Count(); ++i) {
    const TJob& job = employment.JobList[i];
    TXMLObject& form = sa100.AddChild("EmploymentForm");
    AddEmployer(form, job);
    AddIncome(form, job, engine);
    AddAmounts(form, {{"StudentLoanRepaid", job.StudentLoanDeductions}});
    AddFreeTextLines(form.AddChild("AdditionalInformationEmploymentIncome"),
                     job.AdditionalInformation);
  }
}
