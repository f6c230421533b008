// The state benefits and pensions pages of the main return.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 6200: taxable state benefits.
class TfBenefits : public TfEntryForm {
  Q_OBJECT
public:
  TfBenefits(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 6300: pensions, with the other pensions totalled by their calculator.
class TfPensions : public TfEntryForm {
  Q_OBJECT
public:
  TfPensions(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
