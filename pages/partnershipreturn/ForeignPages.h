// The partnership return's foreign pages: income with and without UK tax,
// each page two grids over one shared additional-information text, and the
// foreign let properties.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 13100: foreign interest and dividends with UK tax deducted.
class TfPRForeignUKTax : public TfEntryForm {
  Q_OBJECT
public:
  TfPRForeignUKTax(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 13200: foreign interest and dividends without UK tax, with the
// return period, chargeable premiums and offshore funds.
class TfPRForeignNoUKTax : public TfEntryForm {
  Q_OBJECT
public:
  TfPRForeignNoUKTax(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 13300: the foreign let properties, one at a time, and one
// additional-information text for them all.
class TfPRForeignProperty : public TfEntryForm {
  Q_OBJECT
public:
  TfPRForeignProperty(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
