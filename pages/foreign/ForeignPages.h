// The foreign income pages (supplementary pages SA106): four grid pages, one
// grid per item list, and the list page of properties abroad.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 5600: interest, remittance-basis income and dividends.
class TfFISavings : public TfEntryForm {
  Q_OBJECT
public:
  TfFISavings(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5700: one property abroad at a time.
class TfFIProperty : public TfEntryForm {
  Q_OBJECT
public:
  TfFIProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5800: income of overseas trusts and companies, and offshore funds.
class TfForeignTrusts : public TfEntryForm {
  Q_OBJECT
public:
  TfForeignTrusts(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5900: pensions, social security benefits and life insurance gains.
class TfFIOther : public TfEntryForm {
  Q_OBJECT
public:
  TfFIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 6000: tax credit relief on income entered elsewhere and on gains.
class TfFIElsewhere : public TfEntryForm {
  Q_OBJECT
public:
  TfFIElsewhere(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
