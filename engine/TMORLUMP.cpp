/*
 * Works the lump sum entries down to three boxes. H is taken as entered, Q is the non-approved
 * scheme payments less the retirement and death sums, and R is what remains of the other payments
 * after disability, foreign service and the exemption. TMOR takes the sum of the three and also
 * reads R alone.
 */
#include "TMORLUMP.h"

#include "model/TTaxDocument.h"

namespace {

const TMORLumpSums& LumpSums(const TTaxDocument& doc) {
  return doc.Income.Employment.MinistersOfReligion.LumpSums;
}

}  // namespace

double TMORLUMP::FromBoxH() {
  return LumpSums(Document()).TermsOfEmployment;
}

double TMORLUMP::NonApprovedSchemePayments() {
  return LumpSums(Document()).NonApprovedRetirementScheme;
}

double TMORLUMP::RetirementAndDeathLumpSums() {
  return LumpSums(Document()).RetirementDeath;
}

double TMORLUMP::OtherPayments() {
  return LumpSums(Document()).OtherLumpSumPayments;
}

double TMORLUMP::DisabilityPayments() {
  return LumpSums(Document()).Disability;
}

double TMORLUMP::FullForeignServiceExemption() {
  return LumpSums(Document()).FullForeign;
}

double TMORLUMP::PartialForeignServiceExemption() {
  return LumpSums(Document()).PartialForeign;
}

double TMORLUMP::ExemptionEntered() {
  return LumpSums(Document()).ExemptionPortion;
}

double TMORLUMP::FromBoxQ() {
  return NonApprovedSchemePayments() - RetirementAndDeathLumpSums();
}

double TMORLUMP::OtherPaymentsReceived() {
  return OtherPayments();
}

double TMORLUMP::OtherPaymentsLessDisability() {
  return OtherPaymentsReceived() - DisabilityPayments();
}

double TMORLUMP::OtherPaymentsLessFullForeignService() {
  return OtherPaymentsLessDisability() - FullForeignServiceExemption();
}

// The portion entered is taken as it stands: the 30,000 pounds limit is the
// user's to keep.
double TMORLUMP::OtherPaymentsLessExemption() {
  const double left = OtherPaymentsLessFullForeignService();
  // The exemption is applied only while something is left to exempt.
  if (left > 0) return left - ExemptionEntered();
  return 0;
}

double TMORLUMP::OtherPaymentsAfterExemption() {
  return MaxDouble(0, OtherPaymentsLessExemption());
}

double TMORLUMP::OtherPaymentsLessPartialForeignService() {
  return OtherPaymentsAfterExemption() - PartialForeignServiceExemption();
}

// Other payments of 50,000 less 5,000 for disability leave 45,000; an exemption of 30,000 leaves
// 15,000, and 4,000 for partial foreign service leaves 11,000. Deductions above the payments give
// 0, so they cannot reduce boxes H and Q.
double TMORLUMP::FromBoxR() {
  return MaxDouble(0, OtherPaymentsLessPartialForeignService());
}

double TMORLUMP::BoxRAndBoxH() {
  return FromBoxR() + FromBoxH();
}

double TMORLUMP::AllBoxes() {
  return BoxRAndBoxH() + FromBoxQ();
}

double TMORLUMP::TaxableLumpSums() {
  return AllBoxes();
}
