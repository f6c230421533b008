// The partnership return's UK property pages. Both show and store the same
// return period.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 12800: furnished holiday lettings.
class TfPRPropFurnHol : public TfEntryForm {
  Q_OBJECT
public:
  TfPRPropFurnHol(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 12900: other property income.
class TfPRPropOther : public TfEntryForm {
  Q_OBJECT
public:
  TfPRPropOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
