// The self-employment pages: the business list, then the figures of the
// business chosen in each page's business combo box.
#pragma once

#include "TradingAccounts.h"

// Screen 3000: businesses added, named, described and deleted.
class TfSEBusinessDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfSEBusinessDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3200: turnover, the VAT choice and the adjustments above £15,000.
class TfSETurnover : public TfTurnoverPage {
  Q_OBJECT
public:
  TfSETurnover(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3300: the total expenses, or the 16 expense lines.
class TfSEExpenses : public TfEntryForm {
  Q_OBJECT
public:
  TfSEExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3500: the capital allowances beside the balancing charges.
class TfSECapAllow : public TfEntryForm {
  Q_OBJECT
public:
  TfSECapAllow(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Stored() override;
};

// Screen 3600: adjustments to profit and for Class 4.
class TfSEAdProfitLoss : public TfEntryForm {
  Q_OBJECT
public:
  TfSEAdProfitLoss(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3700: the losses.
class TfSELosses : public TfEntryForm {
  Q_OBJECT
public:
  TfSELosses(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3800: other business income and the tax deducted.
class TfSEOtherIncome : public TfEntryForm {
  Q_OBJECT
public:
  TfSEOtherIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 3900: the balance sheet with its four totals.
class TfSEBalanceSheet : public TfBalanceSheetPage {
  Q_OBJECT
public:
  TfSEBalanceSheet(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
