// The window that shows a mini-calculator's report and prints it, with the
// document's name and the report's title at the head of every printed page
// after the first, and the date and page number at its foot.
#pragma once

#include "platform/core/TStringList.h"

#include <QDateTime>
#include <QDialog>

#include <string>

class QPainter;
class THtmlView;
class TKelButton;
class TPageHost;

// The texts round one printed page of a report.
struct TReportPageTexts {
  QString HeaderLeft;
  QString HeaderRight;  // the title, from page 2 on
  QString FooterLeft;
  QString FooterRight;
};
TReportPageTexts ReportPageTexts(const std::string& caption, const std::string& title, int page,
                                 const QDateTime& now);

class TfrmViewMinicalcReport : public QDialog {
  Q_OBJECT
public:
  TfrmViewMinicalcReport(TPageHost& host, QWidget* parent);

  void SetReport(const std::string& title, const TStringList& lines);
  void vbOKClick();
  void vbPrintClick();

  std::string ReportTitle;
  THtmlView* HTMLViewer1 = nullptr;
  TKelButton* vbOK = nullptr;
  TKelButton* vbPrint = nullptr;

private:
  void DrawPageTexts(QPainter& painter, const QRectF& area, int page) const;

  TPageHost& Host;
};
