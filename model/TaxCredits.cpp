/*
 * Sets the starting answers of the tax-credit records, tells whether some child is named and
 * exports a bare heading.
 */
#include "TaxCredits.h"

void TTaxCreditChild::Clear() {
  Tag = "[Tax Credit Child]";
  Name.clear();
  BirthDate.clear();
  FullTimeEducation = SpareFlag = 0;
}

bool TTaxCreditChildren::HasChildren() const {
  // Count() cannot answer this: a new list already holds one blank child.
  for (const auto& child : *this)
    if (!child->Name.empty()) return true;
  return false;
}

void TTaxCreditWorkingFamily::Clear() {
  Tag = "[Tax Credit Working Family]";
  SinglePerson = LoneParent = LivingWithPartner = IncapacitatedPartner = 0;
  DisabilityBenefits = EnhancedDisability = 0;
  HoursWorkedByYou = HoursWorkedByPartner = 0;
  ChildcarePerWeek = 0;
  ChildrenInChildcare = DisabledChildren = EnhancedDisabilityChildren = 0;
  Capital = NetWeeklyIncome = 0;
  ClaimDate.clear();
}

void TTaxCreditsAll::Clear() {
  Tag = "[Allowances Tax Credits]";
  // These three start at 1, since 0 is itself an answer, such as the partner having the higher
  // income.
  SingleClaimant = YouHaveHigherIncome = ChildLivesWithYou = 1;
  CTCSharePercent = 0;
  CTCDaysWithYou = 0;
}

void TTaxCreditsAll::Report(TReport& out) const {
  out.Heading("TAX CREDITS", '-');
  out.Line();
}
