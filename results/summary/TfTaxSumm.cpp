#include "TfTaxSumm.h"

#include "SummarySlots.h"
#include "engine/TFiscora.h"

TfTaxSumm::TfTaxSumm(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfHtmlReport(doc, host, parent, {"summ", "tmpsum.html", SummaryPageCount}) {
  ShowReportPage(1);
}

TValueSlots TfTaxSumm::FillValueSlots() {
  return SummaryValueSlots(*Engine(), PageNum);
}
