/*
 * Adds up one job's expense entries as two separate sums, received and claimed, with neither set
 * against the other nor held at a floor here.
 */
#include "TEXPENSES.h"

#include "model/Employment.h"

double TEXPENSES::PaymentsReceived(const TJob& job) {
  const TExpenses& e = job.Expenses;
  return e.OwnCarReceived + e.OtherTravelReceived + e.HotelReceived + e.PhoneReceived +
         e.OtherExpensesReceived + e.ProfessionalFeesReceived + e.ExpenseAllowances;
}

double TEXPENSES::ExpensesPaid(const TJob& job) {
  const TExpenses& e = job.Expenses;
  return e.OwnCarClaimed + e.OtherTravelClaimed + e.HotelClaimed + e.PhoneClaimed +
         e.OtherExpensesClaimed + e.ProfessionalFeesClaimed + e.FixedDeductions;
}
