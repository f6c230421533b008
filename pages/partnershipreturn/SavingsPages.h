// The partnership return's UK savings and other income, each total with
// the list totaller that adds it up.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 13500: dividends, scrip dividends and unit trust income.
class TfPRSIDividends : public TfEntryForm {
  Q_OBJECT
public:
  TfPRSIDividends(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 13600: interest with and without tax deducted.
class TfPRSIInterest : public TfEntryForm {
  Q_OBJECT
public:
  TfPRSIInterest(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 13700: other income with and without tax deducted.
class TfPROther : public TfEntryForm {
  Q_OBJECT
public:
  TfPROther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
