// The allowances pages: the married couple's allowance, the blind person's
// allowance, and the children and eligibility of the tax credits.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 7900: the married couple's allowance.
class TfAllowancesMCA : public TfEntryForm {
  Q_OBJECT
public:
  TfAllowancesMCA(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  // A woman has no previous wife: the date shows blank, so a store empties it.
  void Loaded() override;
};

// Screen 8000: the blind person's allowance.
class TfAllowancesBlind : public TfEntryForm {
  Q_OBJECT
public:
  TfAllowancesBlind(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 8100: the children living with the taxpayer, the three eligibility
// flags the engine works out, and the tax-credit dialogs.
class TfAllowancesTaxCredits : public TfEntryForm {
  Q_OBJECT
public:
  TfAllowancesTaxCredits(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  // A flag's box is enabled only while the flag is set.
  void Loaded() override;
  // The engine overwrites the three flags: the boxes only show its verdict.
  void Stored() override;
};
