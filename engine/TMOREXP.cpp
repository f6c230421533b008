/*
 * Keeps two separate totals over one record: what the minister paid out and what was received
 * towards it. TMOR deducts the first directly, while the second reaches it through TMORBEN and so
 * counts only when the higher rate of pay applies. The two are never netted against each other
 * here.
 */
#include "TMOREXP.h"

#include "engine/SumOver.h"
#include "model/TTaxDocument.h"

namespace {

const TMORExpenses& Expenses(const TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.Expenses;
}

// The record keeps each expense as the relief claimed (paid out) and the
// amount received towards it; the service benefit cap is paid out only.
constexpr double TMORExpenses::*PaidOut[] = {
    &TMORExpenses::RentRelief,        &TMORExpenses::MaintenanceRelief,
    &TMORExpenses::TravellingRelief,  &TMORExpenses::BooksRelief,
    &TMORExpenses::StationeryRelief,  &TMORExpenses::RobesRelief,
    &TMORExpenses::SecretarialRelief, &TMORExpenses::OtherExpensesRelief,
    &TMORExpenses::ServiceBenefitCap,
};

// A new expense with a payment towards it needs a field in both lists. The order within a list
// does not affect its sum.
constexpr double TMORExpenses::*Received[] = {
    &TMORExpenses::RentAmount,        &TMORExpenses::MaintenanceAmount,
    &TMORExpenses::TravellingAmount,  &TMORExpenses::BooksAmount,
    &TMORExpenses::StationeryAmount,  &TMORExpenses::RobesAmount,
    &TMORExpenses::SecretarialAmount, &TMORExpenses::OtherExpensesAmount,
};

}  // namespace

double TMOREXP::Rent() {
  return Expenses(Document()).RentRelief;
}

double TMOREXP::MaintenanceRepairsAndInsuranceOfVicarageOrManse() {
  return Expenses(Document()).MaintenanceRelief;
}

double TMOREXP::TravellingCapitalAllowances() {
  return Expenses(Document()).TravellingRelief;
}

double TMOREXP::Books() {
  return Expenses(Document()).BooksRelief;
}

double TMOREXP::StationeryPostageAndTelephone() {
  return Expenses(Document()).StationeryRelief;
}

double TMOREXP::RobesAndExpensesOfDivineService() {
  return Expenses(Document()).RobesRelief;
}

double TMOREXP::Secretarial() {
  return Expenses(Document()).SecretarialRelief;
}

double TMOREXP::OtherExpenses() {
  return Expenses(Document()).OtherExpensesRelief;
}

// Added to the total as an amount in its own right; nothing here uses it to limit the other
// expenses.
double TMOREXP::ServiceBenefitCap() {
  return Expenses(Document()).ServiceBenefitCap;
}

double TMOREXP::RentReceived() {
  return Expenses(Document()).RentAmount;
}

double TMOREXP::MaintenanceRepairsAndInsuranceReceived() {
  return Expenses(Document()).MaintenanceAmount;
}

double TMOREXP::TravellingCapitalAllowancesReceived() {
  return Expenses(Document()).TravellingAmount;
}

double TMOREXP::BooksReceived() {
  return Expenses(Document()).BooksAmount;
}

double TMOREXP::StationeryPostageAndTelephoneReceived() {
  return Expenses(Document()).StationeryAmount;
}

double TMOREXP::RobesAndExpensesOfDivineServiceReceived() {
  return Expenses(Document()).RobesAmount;
}

double TMOREXP::SecretarialReceived() {
  return Expenses(Document()).SecretarialAmount;
}

double TMOREXP::OtherExpensesReceived() {
  return Expenses(Document()).OtherExpensesAmount;
}

double TMOREXP::TotalExpensesPaidOut() {
  return SumOfFields(Expenses(Document()), PaidOut);
}

// With rent relief of 2,000 and 500 received, this gives 500 and TotalExpensesPaidOut 2,000.
// TMOR's income then falls by 1,500 at the higher rate of pay, and by the full 2,000 below it.
double TMOREXP::ExpensesPaymentsReceived() {
  return SumOfFields(Expenses(Document()), Received);
}
