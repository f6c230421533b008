/*
 * Resets and prints lump sums, periods of dates and work abroad. The reports show amounts as
 * stored and work nothing out, the exemption portion included. A work-abroad record prints its own
 * details first and then its periods as a two-column table.
 */
#include "JobLumpSums.h"

void TLumpSums::Clear() {
  // Taken from DefaultTag, not a literal, so a reset keeps the tag the record was set up with.
  Tag = DefaultTag;
  TermsOfEmployment = NonApprovedRetirementScheme = RetirementDeath = OtherLumpSumPayments = 0;
  Disability = FullForeign = PartialForeign = TaxDeducted = ExemptionPortion = 0;
}

void TLumpSums::Report(TReport& out) const {
  out.Heading(ReportHeading, '-');
  out.Line();
  out.Heading("Deductions", '-');
  out.Money("Disability payments               : ", Disability);
  out.Money("Full foreign service exemption    : ", FullForeign);
  out.Money("Partial foreign service exemption : ", PartialForeign);
  out.Money("Retirement / death lump sums      : ", RetirementDeath);
  out.Line();
  out.Heading("Full amounts received", '-');
  out.Money("Terms of employment               : ", TermsOfEmployment);
  out.Money("Non-approved retirement scheme    : ", NonApprovedRetirementScheme);
  out.Money("Other payments (inc. redundancy)  : ", OtherLumpSumPayments);
  out.Line();
  out.Money("Tax deducted                      : ", TaxDeducted);
  out.Line();
  // "\243" is the pound sign in Windows-1252.
  out.Money("Portion of \24330,000 exemption      : ", ExemptionPortion);
}

void TDatePeriod::Clear() {
  Tag = "[Date Period]";
  ItemNumber = 0;
  DateFrom.clear();
  DateTo.clear();
}

// Address and Periods are not reset here.
void TWorkAbroad::Clear() {
  Tag = "[Work Abroad]";
  ItemNumber = 0;
  Occupation.clear();
  FEDeduction = FENotTaxable = FETaxNotClaimed = 0;
}

void TWorkAbroad::Report(TReport& out) const {
  out.Heading("WORK ABROAD DETAILS", '-');
  out.Line("Occupation   : " + Occupation);
  // 15 is the length of the label, including the colon and the space.
  out.Block("Address      : ", Address, 15);
  out.Money("Foreign earnings deduction          : ", FEDeduction);
  out.Money("Foreign earnings not taxable in UK  : ", FENotTaxable);
  out.Money("Foreign tax (tax credit not claimed): ", FETaxNotClaimed);
  out.Line();
  out.Line("From        To");
  out.Line("----------  ----------");
  // A period without a start date is skipped even if DateTo is filled; one without an end date
  // prints its start alone.
  for (const auto& period : Periods)
    if (!period->DateFrom.empty()) out.Line(period->DateFrom + "  " + period->DateTo);
}
