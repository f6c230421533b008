/*
 * Passes the loan interest total through from the document unchanged.
 */
#include "TLoans.h"

#include "model/TTaxDocument.h"

double TLoans::LoanInterestEntered() {
  return Document().Outgoings.Loans.TotalInterest;
}

double TLoans::InterestOnQualifyingLoans() {
  return LoanInterestEntered();
}
