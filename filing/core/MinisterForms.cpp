/*
 * Writes the minister's page from two sources: the descriptive texts and a few amounts come
 * straight from the document, the other amounts from the engine's calculators. AddMinisterForms
 * decides whether there is a page at all, then calls one helper per section, each adding its own
 * group to the form. The elements are added in the order of the calls, so moving a call or a list
 * entry moves its element in the message.
 */
#include "MinisterForms.h"

#include "engine/Calculators.h"
#include "engine/TFiscora.h"
#include "filing/core/FreeText.h"
#include "filing/core/ReturnElements.h"
#include "filing/core/TXMLObject.h"
#include "model/TTaxDocument.h"

namespace {

// A group holding the UK tax on an income, then the income.
void AddTaxedIncome(TXMLObject& parent, const char* name, double ukTax, double income) {
  // The tax comes before the income in the group, and the callers pass them in that order. Both
  // are plain doubles, so the compiler would not notice a swap.
  AddAmountGroup(parent, name, {{"UkTax", ukTax}, {"Income", income}});
}

// Amounts with tax of their own become groups and the others plain elements. They alternate, which
// is why AddAmounts is called several times with short lists instead of once.
void AddIncomeReceived(TXMLObject& parent, TFiscora& e) {
  TMOR& m = e.MOR();
  TXMLObject& g = parent.AddChild("IncomeReceived");
  AddTaxedIncome(g, "SalaryOrStipend", m.SalaryOrStipendUkTax(), m.SalaryOrStipend());
  AddAmounts(g, {{"Fees", m.Fees()}, {"Offerings", m.Offerings()}});
  AddTaxedIncome(g, "GiftsAndGrants", m.GiftsAndGrantsUkTax(), m.GiftsAndGrants());
  AddAmounts(g, {{"PersonalAndVicarageOrManseExpenses", m.PersonalAndVicarageOrManseExpenses()},
                 {"LivingAccommodationVouchersAndCreditCards",
                  m.LivingAccommodationVouchersAndCreditCards()}});
  AddTaxedIncome(g, "RoundSumExpensesAndRentAllowances",
                 m.RoundSumExpensesAndRentAllowancesUkTax(),
                 m.RoundSumExpensesAndRentAllowances());
  AddAmounts(g, {{"MileageAllowance", m.MileageAllowance()}});
  AddTaxedIncome(g, "OtherIncomeFromPostOrAppointmentAndBalancingCharges",
                 m.OtherIncomeFromPostOrAppointmentUkTax(),
                 m.OtherIncomeFromPostOrAppointmentAndBalancingCharges());
  // Both totals are taken from the calculator and not added up here, so a new income line must
  // also be counted there to show in them.
  AddAmounts(g, {{"TotalTaxPaidOnIncome", m.TotalTaxPaidOnIncome()},
                 {"TotalIncome", m.TotalIncomeReceived()}});
}

// Nests the income received and the benefits in one group, then closes that group with the taxable
// figure for both together.
void AddIncomeAndBenefits(TXMLObject& form, TFiscora& e) {
  TMORBEN& b = e.MORBEN();
  TXMLObject& g = form.AddChild("IncomeBenefitsAndExpensesPaymentsReceived");
  AddIncomeReceived(g, e);
  // The values come from two calculators: the expenses payments received belong to MOREXP,
  // although they are reported among the benefits of MORBEN.
  AddAmountGroup(g, "BenefitsAndExpensesPaymentsReceived",
                 {{"CarProvidedForYou", b.CarProvidedForYou()},
                  {"FuelForCar", b.FuelForCar()},
                  {"VicarageOrManseServicesAndBenefits", b.VicarageOrManseServicesAndBenefits()},
                  {"InterestFreeLowInterestLoans", b.InterestFreeLowInterestLoans()},
                  {"OtherBenefits", b.OtherBenefits()},
                  {"ExpensesPaymentsReceived", e.MOREXP().ExpensesPaymentsReceived()},
                  {"TotalBenefitsAndExpenses", b.TotalBenefitsAndExpenses()}});
  // Added to g and not to the benefits group, because the figure covers the income received as
  // well.
  AddAmounts(g, {{"TaxableIncomeBenefitsAndExpensesReceived",
                  e.MOR().TaxableIncomeBenefitsAndExpensesReceived()}});
}

// The expenses and their total come from MOREXP, but the last line, income less expenses, comes
// from MOR, which also supplies the income side.
void AddExpensesPaidOut(TXMLObject& form, TFiscora& e) {
  TMOREXP& x = e.MOREXP();
  AddAmountGroup(form, "ExpensesPaidOut",
                 {{"Rent", x.Rent()},
                  {"MaintenanceRepairsAndInsuranceOfVicarageOrManse",
                   x.MaintenanceRepairsAndInsuranceOfVicarageOrManse()},
                  {"TravellingCapitalAllowances", x.TravellingCapitalAllowances()},
                  {"Books", x.Books()},
                  {"StationeryPostageAndTelephone", x.StationeryPostageAndTelephone()},
                  {"RobesAndExpensesOfDivineService", x.RobesAndExpensesOfDivineService()},
                  {"Secretarial", x.Secretarial()},
                  {"ServiceBenefitCap", x.ServiceBenefitCap()},
                  {"OtherExpenses", x.OtherExpenses()},
                  {"TotalExpensesPaidOut", x.TotalExpensesPaidOut()},
                  {"TaxableIncomeLessExpenses", e.MOR().TaxableIncomeLessExpenses()}});
}

// Needs the document's lump sums besides the engine, since the tax taken off them is read from the
// record while the other amounts here are calculated.
void AddOtherIncome(TXMLObject& form, const TMORLumpSums& lumpSums, TFiscora& e) {
  TMOR& m = e.MOR();
  TMORLUMP& l = e.MORLUMP();
  TXMLObject& g = form.AddChild("OtherIncomeAsMinister");
  AddTaxedIncome(g, "ChaplaincyIncome", m.ChaplaincyIncomeUkTax(), m.ChaplaincyIncome());
  AddTaxedIncome(g, "AnyOtherIncomeAsMinister", m.AnyOtherIncomeAsMinisterUkTax(),
                 m.AnyOtherIncomeAsMinister());
  AddTaxedIncome(g, "ClergyPension", m.ClergyPensionUkTax(), m.ClergyPension());
  AddAmounts(g, {{"TotalTax", m.OtherIncomeAsMinisterTotalTax()},
                 {"TotalIncome", m.OtherIncomeAsMinisterTotalIncome()}});
  // FromBoxH, FromBoxQ and FromBoxR come from MORLUMP, UkTax from the document and Total from MOR.
  // A change to how lump sums are handled has to keep these three sources in step.
  AddAmountGroup(g, "LumpSumsAndCompPaymentsOrBens",
                 {{"FromBoxH", l.FromBoxH()},
                  {"FromBoxQ", l.FromBoxQ()},
                  {"FromBoxR", l.FromBoxR()},
                  {"UkTax", lumpSums.TaxDeducted},
                  {"Total", m.LumpSumsTotal()}});
  // These go directly into g after its inner groups. TotalUkTaxPaid and TotalTaxableIncome are
  // separate calculator figures from the TotalTax and TotalIncome written above.
  AddAmounts(g, {{"ForeignEarningsAndForeignEarningsDeduction",
                  m.ForeignEarningsAndForeignEarningsDeduction()},
                 {"ForeignTaxForWhichTaxCreditReliefNotClaimed",
                  m.ForeignTaxForWhichTaxCreditReliefNotClaimed()},
                 {"TotalUkTaxPaid", m.TotalUkTaxPaid()},
                 {"TotalTaxableIncome", m.TotalTaxableIncome()}});
}

} // namespace

void AddMinisterForms(TXMLObject& sa100, const TTaxDocument& document, TFiscora& engine) {
  const TMinistersOfReligion& minister = document.Income.Employment.MinistersOfReligion;
  const TMORIncome& income = minister.Income;
  // Either text is enough: a church without an appointment still gives a page, with an empty
  // appointment element. Amounts play no part, so a record with income but neither text adds
  // nothing to sa100.
  if (income.NatureOfAppointment.empty() && income.NameOfChurch.empty()) return;
  TXMLObject& form = sa100.AddChild("MinisterForm");
  TXMLObject& details = form.AddChild("PersonalDetails");
  details.AddValue("NatureOfPostOrAppointment", income.NatureOfAppointment);
  details.AddValue("NameOfChurch", income.NameOfChurch);
  AddIncomeAndBenefits(form, engine);
  AddExpensesPaidOut(form, engine);
  AddOtherIncome(form, minister.LumpSums, engine);
  // Read from the record without the engine, and placed on the form itself, outside the income
  // groups.
  AddAmounts(form, {{"StudentLoanRepaid", income.StudentLoanDeductions}});
  // The group is created before its lines are looked at, so it is added even when there is no
  // additional information.
  AddFreeTextLines(form.AddChild("AdditionalInformationMinister"), income.AdditionalInformation);
}
