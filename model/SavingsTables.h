// The item tables that the savings blocks of the return and of the
// partnership return share: column titles, their dashes and one row per item,
// blank items included. The partnership's items derive from the individual's.
#pragma once

#include "model/ColumnTitles.h"
#include "model/TReport.h"
#include "platform/core/Format.h"

// Dividends from UK companies (TDividend).
template <class List> void CompanyDividendTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-14s", "Company", "Dividend");
  for (const auto& item : items) out.Line(Format("%-32s %8.2f", item->CompanyName, item->Dividend));
}

// Dividends with their notional tax (TDividend).
template <class List> void TaxedDividendTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-14s %-14s", "Company", "Dividend", "Notional tax");
  for (const auto& item : items)
    out.Line(Format("%-32s %8.2f %18.2f", item->CompanyName, item->Dividend, item->NotionalTax));
}

// Unit-trust dividends (TUKDividendUnit).
template <class List> void UnitDividendTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-14s", "Name", "Dividend");
  for (const auto& item : items) out.Line(Format("%-32s %8.2f", item->TrustName, item->Dividend));
}

// Unit-trust interest (TInterestDividendUnit).
template <class List> void UnitInterestTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-14s %-14s", "Name", "Amount after tax", "Tax deducted");
  for (const auto& item : items)
    out.Line(Format("%-32s %16.2f %12.2f", item->TrustName, item->AmountAfterTax,
                    item->TaxDeducted));
}

// Interest paid gross (TInterestGross).
template <class List> void GrossInterestTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-32s %-14s", "Name", "Account", "Gross amount");
  for (const auto& item : items)
    out.Line(Format("%-32s %-32s %10.2f", item->BankName, item->AccountNumber, item->Amount));
}

// Interest paid after tax (TInterestNet).
template <class List> void NetInterestTable(TReport& out, const List& items) {
  ColumnTitles(out, "%-32s %-32s %-14s", "Name", "Account", "Interest after tax");
  for (const auto& item : items)
    out.Line(Format("%-32s %-32s %10.2f", item->BankName, item->AccountNumber,
                    item->AmountAfterTax));
}
