// The individual partner's pages: the partnership list, then the figures of
// the partnership chosen in each page's partnership combo box.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 4100: partnerships added, named and deleted.
class TfPIPartnershipDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfPIPartnershipDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4300: the share of profits and its adjustments.
class TfPIProfits : public TfEntryForm {
  Q_OBJECT
public:
  TfPIProfits(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4400: losses and the tax deducted.
class TfPILossesDeductions : public TfEntryForm {
  Q_OBJECT
public:
  TfPILossesDeductions(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4500: the shares of taxed income and of tax paid.
class TfPITaxedIncome : public TfEntryForm {
  Q_OBJECT
public:
  TfPITaxedIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4700: untaxed income from UK land and property.
class TfPIUTILandAndProperty : public TfEntryForm {
  Q_OBJECT
public:
  TfPIUTILandAndProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4800: untaxed foreign income.
class TfPIUTIForeignIncome : public TfEntryForm {
  Q_OBJECT
public:
  TfPIUTIForeignIncome(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 4900: other untaxed UK income.
class TfPIUTIOther : public TfEntryForm {
  Q_OBJECT
public:
  TfPIUTIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
