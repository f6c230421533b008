/*
 * Reads the pension entries from the document and totals them: state and widow's pensions plus
 * other pensions at their gross amount, less the deduction. Tax deducted doesn't touch that total;
 * it lowers only OtherPensionsAfterTax.
 */
#include "TPENSIONS.h"

#include "model/TTaxDocument.h"

namespace {

const TPensions& Pensions(const TTaxDocument& doc) {
  return doc.Income.Pensions;
}

}  // namespace

double TPENSIONS::StateRetirementPension() {
  return Pensions(Document()).StateRetirementPension;
}

double TPENSIONS::WidowsPension() {
  return Pensions(Document()).WidowsPension;
}

double TPENSIONS::OtherPensionsTaxDeducted() {
  return Pensions(Document()).OtherPensionsTaxDeducted;
}

double TPENSIONS::OtherPensionsGross() {
  return Pensions(Document()).OtherPensionsGross;
}

double TPENSIONS::OtherPensionsDeduction() {
  return Pensions(Document()).OtherPensionsDeduction;
}

double TPENSIONS::OtherPensionsTaxable() {
  return OtherPensionsGross();
}

double TPENSIONS::StatePensions() {
  return StateRetirementPension() + WidowsPension();
}

// Nothing caps the deduction, so the total goes negative when it exceeds the pensions.
double TPENSIONS::TotalPensions() {
  return OtherPensionsTaxable() + StatePensions() - OtherPensionsDeduction();
}

double TPENSIONS::OtherPensionsAfterTax() {
  return OtherPensionsGross() - OtherPensionsTaxDeducted();
}
