/*
 * Exports the reliefs section: one heading, then each part in turn.
 */
#include "Outgoings.h"

void TOutgoings::Report(TReport& out) const {
  out.Heading("RELIEFS DETAILS", '-');
  out.Line();
  Mortgage.Report(out);
  Loans.Report(out);
  Pension.Report(out);
  Maintenance.Report(out);
  Other.Report(out);
}
