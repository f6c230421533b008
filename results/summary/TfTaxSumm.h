// The tax summary (screen 9100): the computation of the active document as
// eight HTML pages, from the figures of the moment the screen was opened.
#pragma once

#include "TfHtmlReport.h"

class TfTaxSumm : public TfHtmlReport {
  Q_OBJECT
public:
  TfTaxSumm(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  TValueSlots FillValueSlots() override;
};
