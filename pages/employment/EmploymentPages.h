// The employment pages: the employer list, then the figures of the
// employment chosen in each page's employer combo box.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 1200: employments added, named, described and deleted.
class TfEmployerDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfEmployerDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 1300: pay, tax deducted and work abroad; the employer's name can be
// changed here too.
class TfEmployerIncomeAndTaxPaid : public TfEntryForm {
  Q_OBJECT
public:
  TfEmployerIncomeAndTaxPaid(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 1400: the benefits in kind, the two car figures from the P11D or
// the car calculator.
class TfEmpFringeBenefits : public TfEntryForm {
  Q_OBJECT
public:
  TfEmpFringeBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 1500: expenses claimed beside the amounts received.
class TfEmpExpenses : public TfEntryForm {
  Q_OBJECT
public:
  TfEmpExpenses(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 1600: lump sums and their exemptions.
class TfEmpLumpSums : public TfEntryForm {
  Q_OBJECT
public:
  TfEmpLumpSums(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
