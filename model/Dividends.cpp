#include "Dividends.h"

#include "model/SavingsTables.h"

namespace {

// The scrip and foreign income dividend tables: each row with its notional tax.
void TaxedTable(TReport& out, const char* heading, const TDividendList& items) {
  out.Heading(heading, '-');
  out.Line();
  TaxedDividendTable(out, items);
}

}  // namespace

void TDividend::Clear() {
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
  out.Heading("DIVIDENDS DETAILS", '-');
  out.Line();
  out.Money("Non-qualifying distributions : ", NonQualifyingDistributions);
  out.Money("Loans written off            : ", LoansWrittenOff);
  out.Line();

  out.Heading("DIVIDEND AND OTHER QUALIFYING DISTRIBUTIONS FROM UK COMPANIES", '-');
  out.Line();
  CompanyDividendTable(out, CompanyDividends);
  out.Money("Total entered                : ", CompanyDividendsTotal);
  out.Line();

  TaxedTable(out, "SCRIP DIVIDENDS FROM UK COMPANIES", ScripDividends);
  out.Money("Total entered                : ", ScripDividendsTotal);
  out.Line();

  TaxedTable(out, "FOREIGN INCOME DIVIDENDS FROM UK COMPANIES", ForeignIncomeDividends);
  out.Money("Total value entered          : ", ForeignIncomeDividendsTotal);
  out.Money("Total tax entered            : ", ForeignIncomeDividendsTaxTotal);
  out.Line();
}
