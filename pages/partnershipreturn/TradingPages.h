// The partnership return's trading accounts: four pages over the trade
// chosen in each page's trade selector.
#pragma once

#include "pages/selfemployment/TradingAccounts.h"

// Screen 12300: turnover, the VAT choice and the adjustments above £15,000.
class TfPRTurnover : public TfTurnoverPage {
  Q_OBJECT
public:
  TfPRTurnover(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 12400: the total expenses, or the 16 expense lines.
class TfPRExpenses : public TfEntryForm {
  Q_OBJECT
public:
  TfPRExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Loaded() override;
};

// Screen 12500: capital allowances beside balancing charges, tax deducted
// and charges.
class TfPRCapitalAllowances : public TfEntryForm {
  Q_OBJECT
public:
  TfPRCapitalAllowances(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 12600: the balance sheet with its four totals.
class TfPRBalanceSheet : public TfBalanceSheetPage {
  Q_OBJECT
public:
  TfPRBalanceSheet(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
