/*
 * Builds the four entry pages for a minister's post from tables that tie named controls to fields
 * of one record in the document. Each constructor names its page and hands Bind a table together
 * with a function that finds the table's struct in a given document. The income page adds a rule
 * of its own: excluded items are zeroed when the post is not flagged as paid at the rate, both on
 * load and on a click of the flag. The benefits page adds the car calculator's button, and the
 * lump sums page takes its rows from the shared nine-row table.
 */
#include "MinisterPages.h"

#include "LumpSumTable.h"
#include "model/TTaxDocument.h"
#include "pages/minicalc/TfMCCompanyCars.h"
#include "shell/TBoundControl.h"

#include <QCheckBox>

namespace {

// This accessor and the four below return references into the document, so a write through one
// changes the document itself; Loaded and PaidAtRateClicked depend on that. The four below also
// have the form Bind takes beside a table: document in, struct out.
TMinistersOfReligion& Minister(TTaxDocument& d) {
  return d.Income.Employment.MinistersOfReligion;
}
TMORIncome& Income(TTaxDocument& d) {
  return Minister(d).Income;
}
TMORBenefits& Benefits(TTaxDocument& d) {
  return Minister(d).Benefits;
}
TMORExpenses& Expenses(TTaxDocument& d) {
  return Minister(d).Expenses;
}
TLumpSums& LumpSums(TTaxDocument& d) {
  return Minister(d).LumpSums;
}

// Headings for the income rows that follow; a row with an empty heading, such as the nature of
// appointment, stands under none of them. In that table a tax figure has no caption and sets
// SameRow, so it must come directly after the income it belongs to. The salary's tax row also sets
// BalancedMoneyRule, to go with its hint that a refund is entered as a negative amount.
const char* const MainPost = "YOUR MAIN POST";
const char* const OtherIncome = "OTHER INCOME AS A MINISTER";
const char* const Foreign = "FOREIGN EARNINGS";

// clang-format off
const TBinding<TMORIncome> IncomeBindings[] = {
  {"edNatureOfAppointment",   TKind::Text, "Nature of appointment", "", "", &TMORIncome::NatureOfAppointment},
  {"edNameOfChurch",          TKind::Text, "Name of church", "", "", &TMORIncome::NameOfChurch},
  {"cbPaidAtRateOfXPerYear",  TKind::Flag, "Paid at a rate of \xC2\xA3" "8,500+ a year?", "", "", &TMORIncome::PaidAt8500OrMore},
  {"lblAmountReceived",       TKind::Label, "", "", MainPost, {}, {.Text = "Amount Received"}},
  {"lblUKTaxPaid",            TKind::Label, "", "", MainPost, {}, {.SameRow = true, .Text = "UK Tax Paid"}},
  {"ovcnSalaryStipendAmount", TKind::Money, "Salary or stipend", "", MainPost, &TMORIncome::SalaryOrStipend},
  {"ovcnSalaryStipendTaxPaid", TKind::Money, "", "A refund of tax is entered as a negative amount", MainPost, &TMORIncome::SalaryOrStipendTax, {.Rule = &BalancedMoneyRule, .SameRow = true}},
  {"ovcnFees",                TKind::Money, "Fees", "", MainPost, &TMORIncome::Fees},
  {"ovcnOfferings",           TKind::Money, "Offerings", "", MainPost, &TMORIncome::Offerings},
  {"ovcnGiftsAndGrantsAmount", TKind::Money, "Gifts and grants", "", MainPost, &TMORIncome::GiftsAndGrants},
  {"ovcnGiftsAndGrantsTaxPaid", TKind::Money, "", "", MainPost, &TMORIncome::GiftsAndGrantsTax, {.SameRow = true}},
  {"ovcnExpensesPaidForYou",  TKind::Money, "Expenses paid for you", "", MainPost, &TMORIncome::ExpensesPaidForYou},
  {"ovcnExcludedItems",       TKind::Money, "Excluded items", "", MainPost, &TMORIncome::ExcludedItems},
  {"ovcnAccommVouchersCards", TKind::Money, "Living accomodation, vouchers and credit cards", "", MainPost, &TMORIncome::AccommodationVouchersCards},
  {"ovcnRoundSumExpensesAmount", TKind::Money, "Round-sum expenses and rent allowances", "", MainPost, &TMORIncome::RoundSumExpenses},
  {"ovcnRoundSumExpensesTaxPaid", TKind::Money, "", "", MainPost, &TMORIncome::RoundSumExpensesTax, {.SameRow = true}},
  {"ovcnMileageAllowance",    TKind::Money, "Mileage allowance", "", MainPost, &TMORIncome::MileageAllowance},
  {"ovcnOtherIncomeThisPostAmount", TKind::Money, "Other income from this post", "", MainPost, &TMORIncome::OtherIncomeFromPost},
  {"ovcnOtherIncomeThisPostTaxPaid", TKind::Money, "", "", MainPost, &TMORIncome::OtherIncomeFromPostTax, {.SameRow = true}},
  {"ovcnStudentLoanDeductions", TKind::Money, "Student loan deductions", "", MainPost, &TMORIncome::StudentLoanDeductions},
  {"ovcnChaplaincyIncomeAmount", TKind::Money, "Chaplaincy income", "", OtherIncome, &TMORIncome::ChaplaincyIncome},
  {"ovcnChaplaincyIncomeTaxPaid", TKind::Money, "", "", OtherIncome, &TMORIncome::ChaplaincyIncomeTax, {.SameRow = true}},
  {"ovcnOtherIncomeAmount",   TKind::Money, "Any other income as a minister", "", OtherIncome, &TMORIncome::OtherIncomeAsMinister},
  {"ovcnOtherIncomeTaxPaid",  TKind::Money, "", "", OtherIncome, &TMORIncome::OtherIncomeAsMinisterTax, {.SameRow = true}},
  {"ovcnClergyPensionAmount", TKind::Money, "Clergy pension", "", OtherIncome, &TMORIncome::ClergyPension},
  {"ovcnClergyPensionTaxPaid", TKind::Money, "", "", OtherIncome, &TMORIncome::ClergyPensionTax, {.SameRow = true}},
  {"ovcnForeignEarningsTaxableAmount", TKind::Money, "Foreign earnings entered above but not taxable in the UK", "", Foreign, &TMORIncome::ForeignEarningsNotTaxable},
  {"ovcnForeignEarningsNotClaimingTCR", TKind::Money, "Foreign tax for which tax credit relief not claimed", "", Foreign, &TMORIncome::ForeignTaxNotClaimed},
  {"vrAddInfo",               TKind::AddInfo, "", "Click to type in additional information to go on your tax return", "", &TMORIncome::AdditionalInformation},
};

const TBinding<TMORBenefits> BenefitBindings[] = {
  {"ovcnCarBenefit",       TKind::Money, "Car benefit", "Enter the taxable value of your car, or click the button beside it for Fiscora to work it out", "", &TMORBenefits::CarProvided},
  {"ovcnCarFuelBenefit",   TKind::Money, "Car fuel benefit", "Enter the taxable value of your car fuel, or click the button beside the car benefit for Fiscora to work it out", "", &TMORBenefits::FuelForCar},
  {"ovcnVicarageServices", TKind::Money, "Vicarage or manse services and benefits", "", "", &TMORBenefits::VicarageServices},
  {"ovcnLoans",            TKind::Money, "Interest-free and low-interest loans", "", "", &TMORBenefits::BeneficialLoans},
  {"ovcnOtherBenefits",    TKind::Money, "Other benefits", "", "", &TMORBenefits::OtherBenefits},
};

// The one button is tied to the car benefit row by control name, so a rename in BenefitBindings
// must be repeated here. The fuel row has no button, which is why its hint sends the user to this
// one.
const TMiniCalcButton CarButton[] = {
  {"vrMCCarBenefit", "Click here for Fiscora to work out the taxable value of your car", "ovcnCarBenefit", "TfMCMORCars"},
};

// Rows run in pairs, the relief first and the amount received second on the same row, matching the
// order of the two labels at the top. Swapping a pair would put its figures under the wrong
// labels: RentRelief belongs under "Tax relief claimed" and RentAmount under "Amount received".
// The service benefit cap has no partner.
const TBinding<TMORExpenses> ExpenseBindings[] = {
  {"lblTaxReliefClaimed", TKind::Label, "", "", "", {}, {.Text = "Tax relief claimed"}},
  {"lblAmountReceived",   TKind::Label, "", "", "", {}, {.SameRow = true, .Text = "Amount received"}},
  {"ovcnRentTaxRelief",             TKind::Money, "Rent", "", "", &TMORExpenses::RentRelief},
  {"ovcnRentAmount",                TKind::Money, "", "", "", &TMORExpenses::RentAmount, {.SameRow = true}},
  {"ovcnMaintenanceTaxRelief",      TKind::Money, "Maintenance etc. of vicarage/manse", "", "", &TMORExpenses::MaintenanceRelief},
  {"ovcnMaintenanceAmount",         TKind::Money, "", "", "", &TMORExpenses::MaintenanceAmount, {.SameRow = true}},
  {"ovcnTravellingCapAllTaxRelief", TKind::Money, "Travelling and capital allowances", "", "", &TMORExpenses::TravellingRelief},
  {"ovcnTravellingCapAllAmount",    TKind::Money, "", "", "", &TMORExpenses::TravellingAmount, {.SameRow = true}},
  {"ovcnBooksRelief",               TKind::Money, "Books", "", "", &TMORExpenses::BooksRelief},
  {"ovcnBooksAmount",               TKind::Money, "", "", "", &TMORExpenses::BooksAmount, {.SameRow = true}},
  {"ovcnStationeryRelief",          TKind::Money, "Stationery, postage and telephone", "", "", &TMORExpenses::StationeryRelief},
  {"ovcnStationeryAmount",          TKind::Money, "", "", "", &TMORExpenses::StationeryAmount, {.SameRow = true}},
  {"ovcnRobesRelief",               TKind::Money, "Robes and expenses of divine service", "", "", &TMORExpenses::RobesRelief},
  {"ovcnRobesAmount",               TKind::Money, "", "", "", &TMORExpenses::RobesAmount, {.SameRow = true}},
  {"ovcnSecretarialRelief",         TKind::Money, "Secretarial", "", "", &TMORExpenses::SecretarialRelief},
  {"ovcnSecretarialAmount",         TKind::Money, "", "", "", &TMORExpenses::SecretarialAmount, {.SameRow = true}},
  {"ovcnOtherExpensesRelief",       TKind::Money, "Other expenses", "", "", &TMORExpenses::OtherExpensesRelief},
  {"ovcnOtherExpensesAmount",       TKind::Money, "", "", "", &TMORExpenses::OtherExpensesAmount, {.SameRow = true}},
  {"ovcnServiceBenefitCap",         TKind::Money, "Service benefit cap", "", "", &TMORExpenses::ServiceBenefitCap},
};
// clang-format on

const TLumpSumTable MinisterLumpSums = MakeLumpSumTable(
    {"ovcnTermsOfEmployment", "ovcnNonApprovedRetirementScheme", "ovcnOtherIncRedundancy",
     "ovcnTaxDeducted", "ovcnPaymentsOnDisability", "ovcnFullForeignExemption",
     "ovcnPartialForeignExemption", "ovcnRetirementDeath", "ovcnExemptionPortion"});

}  // namespace

TfMORIncome::TfMORIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfMORIncome");
  // The table is bound before the lines below because they refer to its controls by name, and the
  // connect uses the result of Control at once.
  Bind(IncomeBindings, Income);
  // Excluded items count only for a post paid at £8,500 or more a year.
  AddDependency("cbPaidAtRateOfXPerYear", {"ovcnExcludedItems"}, true);
  // The static_cast is unchecked, so this row must stay a kind whose input is a QCheckBox. Qt
  // emits clicked for the user's action and not when code sets the box, so filling the page does
  // not run the handler; Loaded applies the rule in that case.
  connect(static_cast<QCheckBox*>(Control("cbPaidAtRateOfXPerYear")->Input), &QCheckBox::clicked,
          this, &TfMORIncome::PaidAtRateClicked);
}

// A post paid below the rate has no excluded items, in the document too; the
// load that finds some leaves a clean document clean.
void TfMORIncome::Loaded() {
  // The test is for anything other than 1, not just for 0. With the flag at 0 and 300 in excluded
  // items the document is left with 0; with the flag at 1 the 300 stays.
  if (Income(Doc).PaidAt8500OrMore != 1) Income(Doc).ExcludedItems = 0;
}

// The click reaches the document at once, with the excluded items it clears.
void TfMORIncome::PaidAtRateClicked() {
  // This must be a reference, as a copy would leave the document unchanged.
  TMORIncome& income = Income(Doc);
  income.PaidAt8500OrMore = Control("cbPaidAtRateOfXPerYear")->Integer();
  // This tests the flag just stored, so the two lines cannot change places. Unticking the box
  // turns a stored 300 into 0; ticking it again passes over this line and does not bring the 300
  // back.
  if (income.PaidAt8500OrMore != 1) income.ExcludedItems = 0;
}

TfMORBenefits::TfMORBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfMORBenefits");
  Bind(BenefitBindings, Benefits);
  // The button's entry refers to ovcnCarBenefit, a row of the table bound just above.
  // RunCarCalculator is handed over here, not called by this constructor.
  AddMiniCalcButtons(CarButton, RunCarCalculator);
}

TfMORExpenses::TfMORExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfMORExpenses");
  Bind(ExpenseBindings, Expenses);
}

TfMORLumpSums::TfMORLumpSums(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent) {
  setObjectName("TfMORLumpSums");
  // Rows is passed because the table is wrapped in a struct: a C++ function such as
  // MakeLumpSumTable cannot return a bare array.
  Bind(MinisterLumpSums.Rows, LumpSums);
}
