/*
 * Fills the two pages for a minister of religion, largely from four calculators of the engine:
 * income, benefits, expenses and lump sums. Texts, the tax taken from lump sums and the student
 * loan deductions come straight from the minister's record. The document holds a single such
 * record, so there is no item to choose and neither page has an early return. Totals are asked of
 * the calculators and not added up from the boxes here.
 */
#include "TfSA101M.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "model/TTaxDocument.h"
#include "results/facsimile/PageFiller.h"

TfSA101M::TfSA101M(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfTaxReturnForm(doc, host, parent) {
  Start(2, "SA101M");
}

void TfSA101M::FillPage1() {
  TFiscora& e = *CalcEngine;
  TMOR& mor = e.MOR();
  TMORBEN& benefits = e.MORBEN();
  const TMORIncome& income = Doc.Income.Employment.MinistersOfReligion.Income;
  TPageFiller fill(*LayoutPage);
  fill.Text(0, income.NatureOfAppointment);
  fill.Text(1, income.NameOfChurch);
  // Where income has a UK tax figure of its own, the tax box comes just before the income box: 2
  // and 3, 6 and 7, 10 and 11, 13 and 14. Fees and offerings have no tax box, which breaks the
  // pattern at 4 and 5.
  fill.Money(2, mor.SalaryOrStipendUkTax());
  fill.Money(3, mor.SalaryOrStipend());
  fill.Money(4, mor.Fees());
  fill.Money(5, mor.Offerings());
  fill.Money(6, mor.GiftsAndGrantsUkTax());
  fill.Money(7, mor.GiftsAndGrants());
  fill.Money(8, mor.PersonalAndVicarageOrManseExpenses());
  fill.Money(9, mor.LivingAccommodationVouchersAndCreditCards());
  fill.Money(10, mor.RoundSumExpensesAndRentAllowancesUkTax());
  fill.Money(11, mor.RoundSumExpensesAndRentAllowances());
  fill.Money(12, mor.MileageAllowance());
  fill.Money(13, mor.OtherIncomeFromPostOrAppointmentUkTax());
  fill.Money(14, mor.OtherIncomeFromPostOrAppointmentAndBalancingCharges());
  // Boxes 15 and 16 are the calculator's own totals, so a change to what one of the boxes above
  // shows does not carry into them by itself.
  fill.Money(15, mor.TotalTaxPaidOnIncome());
  fill.Money(16, mor.TotalIncomeReceived());
  fill.Money(17, benefits.CarProvidedForYou());
  fill.Money(18, benefits.FuelForCar());
  fill.Money(19, benefits.VicarageOrManseServicesAndBenefits());
  fill.Money(20, benefits.InterestFreeLowInterestLoans());
  fill.Money(21, benefits.OtherBenefits());
  fill.Money(22, e.MOREXP().ExpensesPaymentsReceived());
  fill.Money(23, mor.TaxableBenefitsAndExpenses());
  fill.Money(24, mor.TaxableIncomeBenefitsAndExpensesReceived());
  // The name and the tax reference go on page 1 only; page 2 has no boxes for them.
  fill.Text(25, NameText(Doc.PersonalDetails));
  fill.Text(26, Doc.PersonalDetails.TaxReference);
}

void TfSA101M::FillPage2() {
  TFiscora& e = *CalcEngine;
  TMOR& mor = e.MOR();
  TMOREXP& expenses = e.MOREXP();
  TMORLUMP& lumpSums = e.MORLUMP();
  const TMinistersOfReligion& minister = Doc.Income.Employment.MinistersOfReligion;
  TPageFiller fill(*LayoutPage);
  fill.Money(0, expenses.Rent());
  fill.Money(1, expenses.MaintenanceRepairsAndInsuranceOfVicarageOrManse());
  fill.Money(2, expenses.TravellingCapitalAllowances());
  fill.Money(3, expenses.Books());
  fill.Money(4, expenses.StationeryPostageAndTelephone());
  fill.Money(5, expenses.RobesAndExpensesOfDivineService());
  fill.Money(6, expenses.Secretarial());
  fill.Money(7, expenses.ServiceBenefitCap());
  fill.Money(8, expenses.OtherExpenses());
  fill.Money(9, expenses.TotalExpensesPaidOut());
  fill.Money(10, mor.TaxableIncomeLessExpenses());
  // From here the tax box again precedes its income box, in the pairs 11 and 12 up to 17 and 18,
  // the last pair being the totals.
  fill.Money(11, mor.ChaplaincyIncomeUkTax());
  fill.Money(12, mor.ChaplaincyIncome());
  fill.Money(13, mor.AnyOtherIncomeAsMinisterUkTax());
  fill.Money(14, mor.AnyOtherIncomeAsMinister());
  fill.Money(15, mor.ClergyPensionUkTax());
  fill.Money(16, mor.ClergyPension());
  fill.Money(17, mor.OtherIncomeAsMinisterTotalTax());
  fill.Money(18, mor.OtherIncomeAsMinisterTotalIncome());
  fill.Money(19, lumpSums.FromBoxH());
  fill.Money(20, lumpSums.FromBoxQ());
  fill.Money(21, lumpSums.FromBoxR());
  // The tax is read from the record, while the three lump sums before it come from MORLUMP and the
  // total after it from MOR.
  fill.Money(22, minister.LumpSums.TaxDeducted);
  fill.Money(23, mor.LumpSumsTotal());
  fill.Money(24, mor.ForeignEarningsAndForeignEarningsDeduction());
  fill.Money(25, mor.ForeignTaxForWhichTaxCreditReliefNotClaimed());
  fill.Money(26, mor.TotalUkTaxPaid());
  fill.Money(27, mor.TotalTaxableIncome());
  fill.Money(28, minister.Income.StudentLoanDeductions);
  fill.Lines(29, minister.Income.AdditionalInformation);
}
