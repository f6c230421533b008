// The savings and investments pages of the main return.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 5100: National Savings.
class TfSINatSavings : public TfEntryForm {
  Q_OBJECT
public:
  TfSINatSavings(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5200: dividends and unit trusts, totalled by their mini-calculators.
class TfSIDiviUnits : public TfEntryForm {
  Q_OBJECT
public:
  TfSIDiviUnits(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5300: the three grids of life-insurance gains.
class TfSILifeInsurance : public TfEntryForm {
  Q_OBJECT
public:
  TfSILifeInsurance(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 5400: bank interest and other investment income.
class TfSIInterestAndOther : public TfEntryForm {
  Q_OBJECT
public:
  TfSIInterestAndOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
