/*
 * Splits a job's lump sums into boxes H, Q and R and adds them into one taxable figure. Box R is
 * reached by a chain that takes disability, full foreign service, the exemption and partial
 * foreign service from the other payments, in that order. For example 50,000 less 5,000, 5,000,
 * 30,000 and 4,000 leaves 6,000.
 */
#include "Tlumpsum.h"

#include "engine/SumOver.h"
#include "model/Employment.h"
#include "model/TTaxDocument.h"

double Tlumpsum::TaxableFromBoxH(const TJob& job) {
  return job.LumpSums.TermsOfEmployment;
}

double Tlumpsum::ExemptionEntered(const TJob& job) {
  return job.LumpSums.ExemptionPortion;
}

double Tlumpsum::OtherPayments(const TJob& job) {
  return job.LumpSums.OtherLumpSumPayments;
}

double Tlumpsum::TaxableFromBoxQ(const TJob& job) {
  return job.LumpSums.NonApprovedRetirementScheme - job.LumpSums.RetirementDeath;
}

double Tlumpsum::OtherPaymentsLessDisability(const TJob& job) {
  return OtherPayments(job) - job.LumpSums.Disability;
}

double Tlumpsum::OtherPaymentsLessFullForeignService(const TJob& job) {
  return MaxDouble(0, OtherPaymentsLessDisability(job) - job.LumpSums.FullForeign);
}

double Tlumpsum::Exemption(const TJob& job) {
  return MinDouble(ExemptionEntered(job), OtherPaymentsLessFullForeignService(job));
}

// The portion entered is taken as it stands: the 30,000 pounds limit is the
// user's to keep.
double Tlumpsum::OtherPaymentsLessExemption(const TJob& job) {
  const double left = OtherPaymentsLessFullForeignService(job);
  // Can go below 0: 10,000 left with 30,000 entered gives -20,000, which
  // OtherPaymentsAfterExemption floors before partial foreign service is taken off.
  if (left > 0) return left - ExemptionEntered(job);
  return 0;
}

double Tlumpsum::OtherPaymentsAfterExemption(const TJob& job) {
  return MaxDouble(0, OtherPaymentsLessExemption(job));
}

double Tlumpsum::OtherPaymentsLessPartialForeignService(const TJob& job) {
  return OtherPaymentsAfterExemption(job) - job.LumpSums.PartialForeign;
}

double Tlumpsum::TaxableFromBoxR(const TJob& job) {
  return MaxDouble(0, OtherPaymentsLessPartialForeignService(job));
}

double Tlumpsum::BoxRAndBoxH(const TJob& job) {
  return TaxableFromBoxR(job) + TaxableFromBoxH(job);
}

double Tlumpsum::LumpSumsBeforeFloor(const TJob& job) {
  // A negative box Q reduces the other boxes: 1,000 from R and H with -400 from Q gives 600.
  return BoxRAndBoxH(job) + TaxableFromBoxQ(job);
}

double Tlumpsum::TaxableLumpSums(const TJob& job) {
  return MaxDouble(0, LumpSumsBeforeFloor(job));
}

double Tlumpsum::ForeignServiceAndDisability(const TJob& job) {
  return job.LumpSums.Disability + job.LumpSums.FullForeign + job.LumpSums.PartialForeign;
}

double Tlumpsum::TotalFromBoxR() {
  // Kept in M, which Reset replaces with an empty set.
  return M.TotalFromBoxR.Get([&] {
    return SumOver(Document().Income.Employment.JobList,
                   [&](const TJob& job) { return TaxableFromBoxR(job); });
  });
}
