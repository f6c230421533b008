/*
 * Resets the dividend records and prints them: the UK dividends through a shared block first, then
 * the foreign income dividends as a table with their stored totals.
 */
#include "Dividends.h"

#include "model/SavingsTables.h"

void TDividend::Clear() {
  // Goes back to the tag given at construction, so a derived record that passed its own keeps it
  // after Clear.
  Tag = DefaultTag;
  ItemNumber = 0;
  CompanyName.clear();
  Dividend = NotionalTax = 0;
}

void TDividends::Clear() {
  Tag = "[Dividends]";
  NonQualifyingDistributions = Reserved1 = LoansWrittenOff = Reserved2 = 0;
  CompanyDividendsTotal = ScripDividendsTotal = ForeignIncomeDividendsTotal = 0;
  Reserved3 = ScripNotionalTaxTotal = ForeignIncomeDividendsTaxTotal = 0;
}

void TDividends::Report(TReport& out) const {
  UKDividendsBlock(out, NonQualifyingDistributions, LoansWrittenOff, CompanyDividends,
                   CompanyDividendsTotal, ScripDividends, ScripDividendsTotal);
  out.Heading("FOREIGN INCOME DIVIDENDS FROM UK COMPANIES", '-');
  out.Line();
  TaxedDividendTable(out, ForeignIncomeDividends);
  out.Money("Total value entered          : ", ForeignIncomeDividendsTotal);
  out.Money("Total tax entered            : ", ForeignIncomeDividendsTaxTotal);
  out.Line();
}
