/*
 * Blanks one contractor's record and exports the list in order, each entry closed by an empty line
 * that sets it off from the next.
 */
#include "SubContractors.h"

void TSubContractor::Clear() {
  Tag = "[Subcontractor]";
  ItemNumber = 0;
  ContractorName.clear();
  Deduction = 0;
}

void TSubContractor::Report(TReport& out) const {
  out.Line("Contractor   : " + ContractorName);
  out.Money("Deduction    : ", Deduction);
  out.Line();
}

void TSubContractorList::Report(TReport& out) const {
  for (const auto& contractor : *this) contractor->Report(out);
}
