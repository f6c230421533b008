/*
 * Resets one other-savings item and writes the savings section of the export. The parts print
 * themselves in the order in which Io stores them, with the table of other savings built here
 * between dividends and life insurance.
 */
#include "Savings.h"

#include "platform/core/Format.h"

void TOtherSaving::Clear() {
  Tag = "[Other Saving]";
  ItemNumber = 0;
  Source.clear();
  AmountReceived = TaxDeducted = GrossAmount = 0;
}

void TSavings::Report(TReport& out) const {
  out.Heading("SAVINGS DETAILS", '-');
  out.Line();
  Interest.Report(out);
  SavingsBonds.Report(out);
  UnitTrusts.Report(out);
  Dividends.Report(out);

  out.Heading("OTHER SAVINGS DETAILS", '-');
  out.Line();
  out.Line(Format("%-32s %-15s %-12s %-12s", "Source", "Amount received", "Tax deducted",
                  "Gross amount"));
  out.Line(Format("%-32s %-15s %-12s %-12s", "------", "---------------", "------------",
                  "------------"));
  // An empty list leaves just the headings; the stored totals are not printed.
  for (const auto& item : OtherSavings)
    out.Line(Format("%-32s %15.2f %12.2f %12.2f", item->Source, item->AmountReceived,
                    item->TaxDeducted, item->GrossAmount));
  out.Line();

  LifeInsurance.Report(out);
}
