#include "TfTaxReviewWFTCDPTC.h"

#include "TaxCreditReport.h"
#include "engine/TFiscora.h"
#include "engine/TWFTCDPTC.h"
#include "model/TTaxDocument.h"

TfTaxReviewWFTCDPTC::TfTaxReviewWFTCDPTC(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfHtmlReport(doc, host, parent, {"wftc", "tmpwftc.html", 1}) {
  ShowReportPage(1);
}

TValueSlots TfTaxReviewWFTCDPTC::FillValueSlots() {
  if (PageNum != 1) return UnfilledValueSlots();
  return TaxCreditValueSlots(*Engine());
}

std::vector<TPlaceholder> TfTaxReviewWFTCDPTC::ReportPlaceholders() {
  TWFTCDPTC& credits = Engine()->WFTCDPTC();
  return {{"<xvChildTaxCreditRows>", JoinLines(ChildTaxCreditRows(*Engine()))},
          {"xvEligibility", EligibilityText(credits.EligibleWFTC(), credits.EligibleDPTC())}};
}

bool TfTaxReviewWFTCDPTC::FollowLink(const QString& target) {
  return NavigateToSection(target.toStdString());
}
