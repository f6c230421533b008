// The item tables and parts that the savings blocks of the return and of the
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

// The dividends block up to its scrip dividends: the two single amounts, then
// the company and scrip tables each with the total entered.
template <class List>
void UKDividendsBlock(TReport& out, double nonQualifying, double loansWrittenOff,
                      const List& company, double companyTotal, const List& scrip,
                      double scripTotal) {
  out.Heading("DIVIDENDS DETAILS", '-');
  out.Line();
  out.Money("Non-qualifying distributions : ", nonQualifying);
  out.Money("Loans written off            : ", loansWrittenOff);
  out.Line();
  out.Heading("DIVIDEND AND OTHER QUALIFYING DISTRIBUTIONS FROM UK COMPANIES", '-');
  out.Line();
  CompanyDividendTable(out, company);
  out.Money("Total entered                : ", companyTotal);
  out.Line();
  out.Heading("SCRIP DIVIDENDS FROM UK COMPANIES", '-');
  out.Line();
  TaxedDividendTable(out, scrip);
  out.Money("Total entered                : ", scripTotal);
  out.Line();
}

// Unit-trust dividends (TUKDividendUnit) under their heading.
template <class List> void UnitDividendSection(TReport& out, const List& items) {
  out.Heading("UK dividends", '-');
  out.Line();
  ColumnTitles(out, "%-32s %-14s", "Name", "Dividend");
  for (const auto& item : items) out.Line(Format("%-32s %8.2f", item->TrustName, item->Dividend));
  out.Line();
}

// Unit-trust interest (TInterestDividendUnit) under its heading.
template <class List> void UnitInterestSection(TReport& out, const List& items) {
  out.Heading("Interest income", '-');
  out.Line();
  ColumnTitles(out, "%-32s %-14s %-14s", "Name", "Amount after tax", "Tax deducted");
  for (const auto& item : items)
    out.Line(Format("%-32s %16.2f %12.2f", item->TrustName, item->AmountAfterTax,
                    item->TaxDeducted));
  out.Line();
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
