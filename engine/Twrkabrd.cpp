/*
 * Adds three amounts entered for work abroad into one deduction, with no floor or cap. Two of them
 * pass through a second method that returns the entered figure unchanged, so all three count in
 * full.
 */
#include "Twrkabrd.h"

#include "model/Employment.h"

double Twrkabrd::ForeignEarningsDeduction(const TJob& job) {
  return job.WorkAbroad.FEDeduction;
}

double Twrkabrd::ForeignEarningsNotTaxableEntered(const TJob& job) {
  return job.WorkAbroad.FENotTaxable;
}

double Twrkabrd::ForeignTaxEntered(const TJob& job) {
  return job.WorkAbroad.FETaxNotClaimed;
}

double Twrkabrd::ForeignEarningsNotTaxableInTheUK(const TJob& job) {
  return ForeignEarningsNotTaxableEntered(job);
}

double Twrkabrd::ForeignTaxNoCreditRelief(const TJob& job) {
  return ForeignTaxEntered(job);
}

double Twrkabrd::WorkAbroadDeductions(const TJob& job) {
  return ForeignEarningsDeduction(job) + ForeignEarningsNotTaxableInTheUK(job) +
         ForeignTaxNoCreditRelief(job);
}
