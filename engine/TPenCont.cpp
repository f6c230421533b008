/*
 * Turns the pension payments in the document into two kinds of relief: an extension of the basic
 * band and a deduction from income. Amounts are read first, some of them grossed, then payments
 * brought back are multiplied by the carry-back switch, and the relief lines add and subtract the
 * results. The switch is state shared through the TST calculator, so the same document gives
 * different answers while it is set. Nothing is stored here.
 */
#include "TPenCont.h"

#include "engine/DivideByConstant.h"
#include "engine/TFiscora.h"
#include "engine/TTST.h"
#include "model/TTaxDocument.h"

namespace {

const TOutPension& Contributions(const TTaxDocument& doc) {
  return doc.Outgoings.Pension;
}

}  // namespace

double TPenCont::Switch() {
  // Returned as a number because the brought-back amounts are multiplied by it; the relief lines
  // also compare it with 0.
  return Root.TST().CarryBackSwitch;
}

double TPenCont::RetirementAnnuityPaymentsMade() {
  return Contributions(Document()).RAPaymentsMade;
}

double TPenCont::RetirementAnnuityUsedInEarlierYears() {
  return Contributions(Document()).RAUsedInEarlierYear;
}

double TPenCont::RetirementAnnuityCarriedBack() {
  return Contributions(Document()).RACarriedBack;
}

double TPenCont::RetirementAnnuityBroughtBack() {
  return Contributions(Document()).RABroughtBack;
}

double TPenCont::SelfEmployedPensionPaymentsMade() {
  return Contributions(Document()).SEPaymentsMade;
}

double TPenCont::SelfEmployedPensionUsedInEarlierYear() {
  return Contributions(Document()).SEUsedInEarlierYear;
}

double TPenCont::SelfEmployedPensionCarriedBack() {
  return Contributions(Document()).SECarriedBack;
}

double TPenCont::SelfEmployedPensionBroughtBack() {
  // The divisor here is H11, while payments made, used or carried back take F11; the two must not
  // be swapped. Only this one of the self-employed amounts is grossed.
  return DivideByConstant(Contributions(Document()).SEBroughtBack, Root.Varia().H11);
}

double TPenCont::EmployeePensionPaymentsMade() {
  return DivideByConstant(Contributions(Document()).EmployeePaymentsMade, Root.Varia().F11);
}

double TPenCont::EmployeePensionUsedInEarlierYear() {
  return DivideByConstant(Contributions(Document()).EmployeeUsedInEarlierYear, Root.Varia().F11);
}

double TPenCont::EmployeePensionCarriedBack() {
  return DivideByConstant(Contributions(Document()).EmployeeCarriedBack, Root.Varia().F11);
}

double TPenCont::EmployeePensionBroughtBack() {
  return DivideByConstant(Contributions(Document()).EmployeeBroughtBack, Root.Varia().H11);
}

double TPenCont::EmployerSchemeContributionsNotDeducted() {
  return Contributions(Document()).EmployerSchemeNotDeducted;
}

double TPenCont::FreeStandingAvcGross() {
  return DivideByConstant(Contributions(Document()).FsavcNetPaid, Root.Varia().F11);
}

double TPenCont::RetirementAnnuityBroughtBackSwitched() {
  return RetirementAnnuityBroughtBack() * Switch();
}

double TPenCont::EmployeeBroughtBackSwitched() {
  return EmployeePensionBroughtBack() * Switch();
}

double TPenCont::SelfEmployedBroughtBackSwitched() {
  return SelfEmployedPensionBroughtBack() * Switch();
}

double TPenCont::RetirementAnnuityReliefClaimed() {
  // Payments carried back or used in an earlier year leave this year's relief. With 1,000 paid,
  // 200 carried back, 100 used and 300 brought back, the relief is 700 with the switch at 0 and
  // 1,000 with it at 1.
  return RetirementAnnuityPaymentsMade() - RetirementAnnuityCarriedBack() -
         RetirementAnnuityUsedInEarlierYears() + RetirementAnnuityBroughtBackSwitched();
}

// The brought-back payments are added only with the switch off, when they
// count for nothing: with it on they go to the employee line.
double TPenCont::SelfEmployedPensionReliefClaimed() {
  double relief = SelfEmployedPensionPaymentsMade() - SelfEmployedPensionUsedInEarlierYear() -
                  SelfEmployedPensionCarriedBack();
  if (Switch() == 0) relief += SelfEmployedBroughtBackSwitched();
  return relief;
}

double TPenCont::EmployeePensionReliefClaimed() {
  double relief = EmployeePensionPaymentsMade() - EmployeePensionCarriedBack() -
                  EmployeePensionUsedInEarlierYear() + EmployeeBroughtBackSwitched();
  // This test is the opposite of the one in SelfEmployedPensionReliefClaimed, so the payments are
  // counted once. With the switch at 1, a grossed 300 brought back extends the basic band instead
  // of being deducted from income.
  if (Switch() != 0) relief += SelfEmployedBroughtBackSwitched();
  return relief;
}

double TPenCont::EmployeeReliefForBands() {
  return EmployeePensionReliefClaimed();
}

double TPenCont::BasicBandExtension() {
  return EmployeeReliefForBands() + FreeStandingAvcGross();
}

double TPenCont::ReliefDeductedFromIncome() {
  // The employer scheme amount goes in as entered, neither grossed nor switched.
  return RetirementAnnuityReliefClaimed() + EmployerSchemeContributionsNotDeducted() +
         SelfEmployedPensionReliefClaimed();
}

double TPenCont::TotalPensionRelief() {
  // The two parts share no contribution, so the sum counts nothing twice. A new kind of
  // contribution belongs in just one of them.
  return BasicBandExtension() + ReliefDeductedFromIncome();
}
