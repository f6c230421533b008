// The capital gains pages: the assets disposed of, the trust gains and the
// losses.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 8300: one entry per asset disposed of, with the gain/loss
// calculator.
class TfCGTDisposals : public TfEntryForm {
  Q_OBJECT
public:
  TfCGTDisposals(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  void Stored() override;
};

// Screen 8400: gains attributed from trusts.
class TfCGTTrustGains : public TfEntryForm {
  Q_OBJECT
public:
  TfCGTTrustGains(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 8500: losses of this and earlier years, and the clogged losses.
class TfCGTLosses : public TfEntryForm {
  Q_OBJECT
public:
  TfCGTLosses(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};
