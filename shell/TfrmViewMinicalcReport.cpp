#include "TfrmViewMinicalcReport.h"

#include "Style.h"
#include "TKelButton.h"
#include "TKelPanel.h"
#include "TfEntryForm.h"
#include "TfrmImageStore.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr double PrintMarginMm = 25;
// Where the page texts stand, in the pixels of a 96-dot screen.
constexpr double TextInset = 50;
constexpr double TextBaseline = 40;

TKelButton* BarButton(QWidget* bar, const char* name, const QImage& glyph, int x,
                      const char* hint) {
  auto* button = new TKelButton(bar);
  button->setObjectName(name);
  SetGlyph(*button, glyph, 79, 27);
  button->move(x, 2);
  button->setToolTip(hint);
  return button;
}

}  // namespace

TReportPageTexts ReportPageTexts(const std::string& caption, const std::string& title, int page,
                                 const QDateTime& now) {
  return {"File: " + ToQt(caption), page >= 2 ? ToQt(title) : QString(),
          "Fiscora 2001 - " + now.toString("dd/MM/yyyy") + " " + now.toString("HH:mm:ss"),
          "Page " + QString::number(page)};
}

TfrmViewMinicalcReport::TfrmViewMinicalcReport(TPageHost& host, QWidget* parent)
    : QDialog(parent), Host(host) {
  setObjectName("frmViewMinicalcReport");
  setWindowTitle("Print Minicalc Details");
  resize(700, 500);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Colour(PageColour));
  setPalette(colours);

  auto* bar = new TKelPanel(this);
  bar->setObjectName("KelPanel3");
  bar->setFixedHeight(33);
  bar->SetBitMap(TfrmImageStore::Instance().imgMiniCalcTitle);
  const TfrmImageStore& images = TfrmImageStore::Instance();
  vbOK = BarButton(bar, "vbOK", images.imgOKButton, 2, "Click here to close this window");
  vbPrint = BarButton(bar, "vbPrint", images.imgMCPrintButton, 84,
                      "Click here to print the contents of this window");
  connect(vbOK, &TKelButton::clicked, this, &TfrmViewMinicalcReport::vbOKClick);
  connect(vbPrint, &TKelButton::clicked, this, &TfrmViewMinicalcReport::vbPrintClick);

  HTMLViewer1 = new THtmlView(this);
  HTMLViewer1->setObjectName("HTMLViewer1");
  HTMLViewer1->setFrameShape(QFrame::NoFrame);
  HTMLViewer1->document()->setDocumentMargin(10);
  HTMLViewer1->document()->setDefaultFont(ProgramFont(10));
  QPalette viewer = HTMLViewer1->palette();
  viewer.setColor(QPalette::Base, Colour(PageColour));
  HTMLViewer1->setPalette(viewer);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(HTMLViewer1, 1);
}

void TfrmViewMinicalcReport::SetReport(const std::string& title, const TStringList& lines) {
  ReportTitle = title;
  std::string html;
  for (const std::string& line : lines) html += line + "\n";
  HTMLViewer1->setHtml(ToQt(html));
}

void TfrmViewMinicalcReport::vbOKClick() {
  accept();
}

// A cancelled choice prints nothing and leaves the viewer open.
void TfrmViewMinicalcReport::vbPrintClick() {
  TPrintSession& session = Host.PrintSession();
  if (!ChoosePrintTarget(Host.Prompts(), this, session, QString(), "minicalc.pdf")) return;
  TPrintFrame frame;
  frame.Margins = QMarginsF(PrintMarginMm, PrintMarginMm, PrintMarginMm, PrintMarginMm);
  frame.DrawPage = [this](QPainter& painter, const QRectF& area, int page) {
    DrawPageTexts(painter, area, page);
  };
  const bool printed = HTMLViewer1->PrintTo(session, ToQt(ReportTitle), frame);
  session.EndRun();
  if (!printed) Host.Prompts().Notice(this, "The report could not be printed.");
}

// The header in the top margin and the footer in the bottom one.
void TfrmViewMinicalcReport::DrawPageTexts(QPainter& painter, const QRectF& area,
                                           int page) const {
  const TReportPageTexts texts =
      ReportPageTexts(Host.Caption(), ReportTitle, page, QDateTime::currentDateTime());
  const double dpi = painter.device()->logicalDpiY();
  const double scale = dpi / 96.0;
  const double margin = PrintMarginMm * dpi / 25.4;
  painter.setFont(QFont(ProgramFont(9), painter.device()));
  painter.setPen(Qt::black);
  const double left = area.left() + TextInset * scale;
  const double right = area.right() - TextInset * scale;
  auto line = [&](double top, const QString& leftText, const QString& rightText) {
    const double y = top + TextBaseline * scale;
    painter.drawText(QPointF(left, y), leftText);
    painter.drawText(QPointF(right - painter.fontMetrics().horizontalAdvance(rightText), y),
                     rightText);
  };
  line(area.top(), texts.HeaderLeft, texts.HeaderRight);
  line(area.bottom() - margin, texts.FooterLeft, texts.FooterRight);
}
