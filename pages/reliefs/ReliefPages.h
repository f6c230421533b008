// The reliefs pages of the main return: loan interest, pension
// contributions, gifts to charity and the other reliefs.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 7200: interest on loans qualifying for relief.
class TfOutLoansMortgages : public TfEntryForm {
  Q_OBJECT
public:
  TfOutLoansMortgages(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 7400: personal pension contributions.
class TfOutPenPersonal : public TfEntryForm {
  Q_OBJECT
public:
  TfOutPenPersonal(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 7500: retirement annuities and other pension contributions.
class TfOutPenOther : public TfEntryForm {
  Q_OBJECT
public:
  TfOutPenOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 7600: covenants, gift aid and gifts of investments.
class TfOutCharity : public TfEntryForm {
  Q_OBJECT
public:
  TfOutCharity(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 7700: the other reliefs.
class TfOutOther : public TfEntryForm {
  Q_OBJECT
public:
  TfOutOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
