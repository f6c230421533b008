// The partnership statement: who the partners are, each partner's share of
// every trade, and each partner's share of the other income.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 13900: the partners, one at a time, with the partner's share of the
// trade chosen in the trade selector. The shares shown are always those of
// that trade: loading first lines the partner's items up with the trades.
class TfPRStatement : public TfEntryForm {
  Q_OBJECT
public:
  TfPRStatement(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  void LoadPage() override;

protected:
  void Stored() override;
};

// Screen 14000: the chosen partner's share of the taxed and untaxed income.
class TfPRStateOther : public TfEntryForm {
  Q_OBJECT
public:
  TfPRStateOther(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
