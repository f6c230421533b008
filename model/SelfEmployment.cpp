/*
 * Resets and prints the self-employment businesses; one counts only if its Details.Name is not
 * empty, and the report and the presence test share that condition.
 */
#include "SelfEmployment.h"

void TBusiness::Clear() {
  Tag = "[Business]";
  ItemNumber = 0;
  Details.Clear();
  Income.Clear();
  Allowance.Clear();
  Losses.Clear();
  NI.Clear();
  TaxableProfit.Clear();
  Balance.Clear();
}

void TBusiness::Report(TReport& out) const {
  Details.Report(out);
  Income.Report(out);
  Allowance.Report(out);
  Subcontractors.Report(out);
}

void TSelfEmployment::Report(TReport& out) const {
  out.Heading("SELF-EMPLOYMENT DETAILS", '-');
  out.Line();
  for (const auto& business : Businesses)
    if (!business->Details.Name.empty()) business->Report(out);
}

bool TSelfEmployment::HasSelfEmployment() const {
  // Stops at the first named business; an empty list gives false.
  for (const auto& business : Businesses)
    if (!business->Details.Name.empty()) return true;
  return false;
}
