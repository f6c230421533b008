// The tax-credit report (screen 9200): whether the taxpayer may claim Working
// Families' Tax Credit or Disabled Person's Tax Credit, the weekly credits
// under each, one row per child and the advice on Children's Tax Credit.
#pragma once

#include "TfHtmlReport.h"

class TfTaxReviewWFTCDPTC : public TfHtmlReport {
  Q_OBJECT
public:
  TfTaxReviewWFTCDPTC(TTaxDocument& doc, TPageHost& host, QWidget* parent);

protected:
  TValueSlots FillValueSlots() override;
  std::vector<TPlaceholder> ReportPlaceholders() override;
  // Links to the tax-credit pages select them.
  bool FollowLink(const QString& target) override;
};
