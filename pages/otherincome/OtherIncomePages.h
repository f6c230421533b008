// The other income pages: trusts, settlements and estates (supplementary
// pages SA107), and any other income with its losses (main return SA100).
#pragma once

#include "shell/TfEntryForm.h"

// Screen 6900: ten totals, each with its calculator.
class TfOITrusts : public TfEntryForm {
  Q_OBJECT
public:
  TfOITrusts(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 7000: the other income grid and the losses.
class TfOIOther : public TfEntryForm {
  Q_OBJECT
public:
  TfOIOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
