#include "UnitTrusts.h"

#include "model/SavingsTables.h"
#include "platform/core/Format.h"

void TUKDividendUnit::Clear() {
  Tag = DefaultTag;
  ItemNumber = 0;
  TrustName.clear();
  Dividend = Reserved1 = 0;
}

void TForeignDividendUnit::Clear() {
  Tag = "[Foreign Income Dividend]";
  ItemNumber = 0;
  TrustName.clear();
  Dividend = NotionalTax = 0;
}

void TInterestDividendUnit::Clear() {
  Tag = DefaultTag;
  ItemNumber = 0;
  TrustName.clear();
  AmountAfterTax = TaxDeducted = 0;
}

void TUnitTrusts::Clear() {
  Tag = "[Unit Trusts]";
  UKDividendsTotal = Reserved1 = InterestAfterTaxTotal = 0;
  Reserved2 = Reserved3 = InterestTaxTotal = 0;
}

void TUnitTrusts::Report(TReport& out) const {
  out.Heading("UNIT TRUSTS DETAILS", '-');
  out.Line();

  UnitDividendSection(out, UKDividendUnits);

  out.Heading("Foreign dividends", '-');
  out.Line();
  out.Line(Format("%-32s %-14s %-14s", "Name", "Dividend", "Notional tax"));
  out.Line(Format("%-32s %-14s %-14s", "----", "--------", "------------"));
  for (const auto& item : ForeignDividendUnits)
    out.Line(Format("%-32s %8.2f %18.2f", item->TrustName, item->Dividend, item->NotionalTax));
  out.Line();
  out.Line();

  UnitInterestSection(out, InterestUnits);
}
