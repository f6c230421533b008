// The other information pages: tax already paid and the repayment.
#pragma once

#include "shell/TfEntryForm.h"

// Screen 8700: payments on account, tax of earlier and later years, the
// student loan, reliefs claimed now and the return's additional information.
class TfTaxAlreadyPaid : public TfEntryForm {
  Q_OBJECT
public:
  TfTaxAlreadyPaid(TTaxDocument& doc, TPageHost& host, QWidget* parent);
};

// Screen 8800: whether and where a repayment is sent.
class TfTaxRefund : public TfEntryForm {
  Q_OBJECT
public:
  TfTaxRefund(TTaxDocument& doc, TPageHost& host, QWidget* parent);

  // A click on any of the payee buttons: the page is stored and loaded again.
  void vrbSendToYouClick();

protected:
  void Loaded() override;
};
