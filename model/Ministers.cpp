/*
 * Blanks the ministers' pages and prints them in the order income, benefits, expenses, lump sums.
 * Income and expenses are printed from constant tables that pair a label with pointers to members;
 * the report passes itself along with the table, so the rows hold no amounts and serve any record.
 * Benefits are few enough to be written line by line, and the lump sums use the report inherited
 * from the job's record.
 */
#include "Ministers.h"

#include "platform/core/Format.h"

namespace {

// The first member goes under the amount received and the second, where there is one, under the UK
// tax paid: "Fees" names one member because the record holds no tax for it. A new amount needs a
// row here as well as its places in Clear and Io, or it is stored but not printed.
const TAmountRow<TMORIncome> IncomeRows[] = {
    {"Salary or stipend", &TMORIncome::SalaryOrStipend, &TMORIncome::SalaryOrStipendTax},
    {"Fees", &TMORIncome::Fees},
    {"Offerings", &TMORIncome::Offerings},
    {"Gifts and grants", &TMORIncome::GiftsAndGrants, &TMORIncome::GiftsAndGrantsTax},
    {"Expenses paid for you", &TMORIncome::ExpensesPaidForYou},
    {"Excluded items", &TMORIncome::ExcludedItems},
    {"Accommodation, vouchers, cards", &TMORIncome::AccommodationVouchersCards},
    {"Round sum expenses and rent allowances", &TMORIncome::RoundSumExpenses,
     &TMORIncome::RoundSumExpensesTax},
    {"Mileage allowance", &TMORIncome::MileageAllowance},
    {"Other income from this post", &TMORIncome::OtherIncomeFromPost,
     &TMORIncome::OtherIncomeFromPostTax},
    {"Student loan deductions", &TMORIncome::StudentLoanDeductions},
    {"Chaplaincy income", &TMORIncome::ChaplaincyIncome, &TMORIncome::ChaplaincyIncomeTax},
    {"Other income as a minister", &TMORIncome::OtherIncomeAsMinister,
     &TMORIncome::OtherIncomeAsMinisterTax},
    {"Clergy pension", &TMORIncome::ClergyPension, &TMORIncome::ClergyPensionTax},
    {"Foreign earnings taxable amount", &TMORIncome::ForeignEarningsNotTaxable},
    {"Foreign tax for which tax credit relief not claimed", &TMORIncome::ForeignTaxNotClaimed},
};

// Relief comes before amount in each row, to match the column titles that the expenses report
// prints. Both members are doubles, so a swapped pair would still compile.
const TAmountRow<TMORExpenses> ExpenseRows[] = {
    {"Rent", &TMORExpenses::RentRelief, &TMORExpenses::RentAmount},
    {"Maintenance etc of vicarage/manse", &TMORExpenses::MaintenanceRelief,
     &TMORExpenses::MaintenanceAmount},
    {"Travelling and capital allowances", &TMORExpenses::TravellingRelief,
     &TMORExpenses::TravellingAmount},
    {"Books", &TMORExpenses::BooksRelief, &TMORExpenses::BooksAmount},
    {"Stationery, postage and telephone", &TMORExpenses::StationeryRelief,
     &TMORExpenses::StationeryAmount},
    {"Robes and expenses of divine service", &TMORExpenses::RobesRelief,
     &TMORExpenses::RobesAmount},
    {"Secretarial", &TMORExpenses::SecretarialRelief, &TMORExpenses::SecretarialAmount},
    {"Other expenses", &TMORExpenses::OtherExpensesRelief, &TMORExpenses::OtherExpensesAmount},
};

// The empty first text keeps 50 columns free for the row labels. The titles are right-aligned,
// ending at columns 66 (50 + 1 + 15) and 82 (66 + 1 + 15). A title of several lines takes one call
// for each line.
void ColumnHeading(TReport& out, const char* first, const char* second) {
  out.Line(Format("%-50s %15s %15s", "", first, second));
}

}  // namespace

void TMORIncome::Clear() {
  Tag = "[MORIncome]";
  NatureOfAppointment.clear();
  NameOfChurch.clear();
  PaidAt8500OrMore = 0;
  SalaryOrStipend = SalaryOrStipendTax = Fees = Offerings = GiftsAndGrants = 0;
  GiftsAndGrantsTax = ExpensesPaidForYou = ExcludedItems = AccommodationVouchersCards = 0;
  RoundSumExpenses = RoundSumExpensesTax = MileageAllowance = 0;
  OtherIncomeFromPost = OtherIncomeFromPostTax = StudentLoanDeductions = 0;
  ChaplaincyIncome = ChaplaincyIncomeTax = OtherIncomeAsMinister = OtherIncomeAsMinisterTax = 0;
  ClergyPension = ClergyPensionTax = ForeignEarningsNotTaxable = ForeignTaxNotClaimed = 0;
  // These lines are emptied with the rest, whereas the benefits' Clear leaves its list of cars
  // alone.
  AdditionalInformation.Clear();
}

// Only a flag of exactly 1 prints the "Paid" line; the 0 set by Clear, or any other value read
// from a file, prints "Not paid". In that text the octal escape stops after three digits, so the 8
// behind it stays a character; a hexadecimal escape would swallow it.
void TMORIncome::Report(TReport& out) const {
  out.Heading("INCOME", '=');
  out.Line();
  out.Line("Nature of appointment: " + NatureOfAppointment);
  out.Line("Name of church       : " + NameOfChurch);
  // "\243" is the pound sign in Windows-1252.
  out.Line(PaidAt8500OrMore == 1 ? "Paid at rate of \2438,500+ per year"
                                 : "Not paid at rate of \2438,500+ per year");
  ColumnHeading(out, " Amount", "UK Tax");
  ColumnHeading(out, "received", " paid");
  out.TableRows(*this, IncomeRows);
  out.Line();
  out.AdditionalInformation(AdditionalInformation);
  out.Line();
}

void TMORBenefits::Clear() {
  Tag = "[MORBenefits]";
  CarProvided = FuelForCar = VicarageServices = BeneficialLoans = OtherBenefits = 0;
}

void TMORBenefits::Report(TReport& out) const {
  out.Heading("BENEFITS", '=');
  out.Line();
  out.Money("Car benefit                         : ", CarProvided);
  out.Money("Car fuel benefit                    : ", FuelForCar);
  out.Money("Vicarage or manse services benefits : ", VicarageServices);
  out.Money("Interest-free and low-interest loans: ", BeneficialLoans);
  out.Money("Other benefits                      : ", OtherBenefits);
  // The cars are listed by registration only. The car and fuel benefits above are stored figures
  // of their own, not worked out here from this list.
  out.NamedItems(CompanyCars, &TCompanyCar::Registration);
}

void TMORExpenses::Clear() {
  Tag = "[MORExpenses]";
  RentRelief = RentAmount = MaintenanceRelief = MaintenanceAmount = 0;
  TravellingRelief = TravellingAmount = BooksRelief = BooksAmount = 0;
  StationeryRelief = StationeryAmount = RobesRelief = RobesAmount = 0;
  SecretarialRelief = SecretarialAmount = OtherExpensesRelief = OtherExpensesAmount = 0;
  ServiceBenefitCap = 0;
}

void TMORExpenses::Report(TReport& out) const {
  out.Heading("EXPENSES", '=');
  out.Line();
  ColumnHeading(out, "Tax relief", "Amount");
  ColumnHeading(out, "claimed", "received");
  ColumnHeading(out, "----------", "--------");
  out.TableRows(*this, ExpenseRows);
  // The cap is a single figure with no relief beside it, so it has its own line instead of a row
  // in ExpenseRows.
  out.Line(Format("%-65s %12.2f", "Service benefit cap", ServiceBenefitCap));
}

void TMinistersOfReligion::Report(TReport& out) const {
  out.Heading("MINISTER OF RELIGION DETAILS", '=');
  out.Line();
  Income.Report(out);
  Benefits.Report(out);
  Expenses.Report(out);
  LumpSums.Report(out);
}
