// The first pages of the partnership return: its details, the chargeable
// assets it disposed of, and its trades.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 11800: names, addresses, references and the membership questions.
class TfPRDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfPRDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 11900: the chargeable assets, one at a time, and one additional
// information text for them all.
class TfPRCGT : public TfEntryForm {
  Q_OBJECT
public:
  TfPRCGT(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 12100: the trades, one at a time. Adding or deleting a trade keeps
// every partner's statement items parallel to the trades.
class TfPRTradeDetails : public TfEntryForm {
  Q_OBJECT
public:
  TfPRTradeDetails(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
