#include "TfSectionHeader.h"

#include "model/Globals.h"
#include "model/TTaxDocument.h"
#include "platform/qt/PrintTarget.h"
#include "platform/qt/THtmlView.h"
#include "platform/qt/TPrintSession.h"
#include "platform/qt/TPrompts.h"
#include "shell/Screens.h"
#include "shell/Style.h"
#include "shell/TDlgPrintProgress.h"
#include "shell/TPageFactory.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PrintMarginMm = 20;  // 2.0 cm on every side

int Percent(int done, int total) {
  if (total <= 0) return 0;
  return std::min(100, int(std::lround(100.0 * done / total)));
}

}  // namespace

QImage TickBoxImage(bool ticked) {
  QImage image(13, 13, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(0, 0, 12, 12);
  if (ticked) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(3, 6, 5, 9);
    painter.drawLine(5, 9, 10, 3);
  }
  return image;
}

TfSectionHeader::TfSectionHeader(TTaxDocument& doc, TPageHost& host, QWidget* parent)
    : TfEntryForm(doc, host, parent), FrameViewer1(new THtmlView(this)) {
  FrameViewer1->setObjectName("FrameViewer1");
  FrameViewer1->setFrameShape(QFrame::NoFrame);
  FrameViewer1->setContentsMargins(10, 5, 10, 5);
  QPalette colours = FrameViewer1->palette();
  colours.setColor(QPalette::Base, Colour(PageColour));
  FrameViewer1->setPalette(colours);
  auto& column = static_cast<QBoxLayout&>(*layout());
  column.setContentsMargins(0, 0, 0, 0);
  AddWide(FrameViewer1);
  column.setStretchFactor(FrameViewer1, 1);
  connect(FrameViewer1, &THtmlView::LinkClicked, this,
          &TfSectionHeader::FrameViewer1HotSpotTargetClick);
}

void TfSectionHeader::LoadSectionHtml(const std::string& linkName) {
  FrameViewer1->LoadFile(QString::fromStdString(HtmlFolder + linkName + ".html"));
  ShowMainHomeBox();
}

void TfSectionHeader::LoadPage() {
  TfEntryForm::LoadPage();
  ShowMainHomeBox();
}

void TfSectionHeader::FrameViewer1HotSpotTargetClick(const QString& target) {
  if (target == MainHomeEvent) {
    ToggleMainHome();
    return;
  }
  if (NavigateToSection(target.toStdString())) return;
  FrameViewer1->setSource(FrameViewer1->source().resolved(QUrl(target)));
  ShowMainHomeBox();
}

// The viewer has no form controls: the box is an image the page draws,
// shown wherever the HTML names it.
void TfSectionHeader::ShowMainHomeBox() {
  QTextDocument& html = *FrameViewer1->document();
  // Images are looked up by their name resolved beside the page.
  html.addResource(QTextDocument::ImageResource, html.baseUrl().resolved(QUrl(MainHomeEvent)),
                   TickBoxImage(Doc.CapitalGains.OnlyMainResidence == 1));
  html.markContentsDirty(0, html.characterCount());
}

void TfSectionHeader::ToggleMainHome() {
  int& flag = Doc.CapitalGains.OnlyMainResidence;
  flag = flag == 1 ? 0 : 1;
  DoChange();
  ShowMainHomeBox();
}

// The recording session has no printer to choose, but its set-up still asks.
bool TfSectionHeader::ChoosePrintSetup() {
  TPrintSession& session = Host.PrintSession();
  if (session.Recording()) {
    QPageSetupDialog setup(&session.Printer(), this);
    return Prompts().Exec(setup) == QDialog::Accepted;
  }
  return ChoosePrintTarget(Prompts(), this, session, QString::fromStdString(ProgramFolder),
                           objectName() + ".pdf");
}

// The meter counts printed pages; Cancel ends the print after its page.
void TfSectionHeader::PrintPage() {
  if (!ChoosePrintSetup()) return;
  const TPrintRun run;
  TDlgPrintProgress meter(this);
  meter.SetTitle(FrameViewer1->documentTitle());
  meter.SetMeter(0);
  meter.show();
  PagesPrinted = 1;
  PageCount = 0;
  PrintCancelled = false;
  TPrintFrame frame;
  frame.Margins = {PrintMarginMm, PrintMarginMm, PrintMarginMm, PrintMarginMm};
  frame.PagesLaidOut = [&](int pages) { PageCount = pages; };
  frame.DrawPage = [&](QPainter&, const QRectF&, int page) {
    PagesPrinted = page;
    meter.SetMeter(Percent(PagesPrinted, PageCount));
  };
  frame.Stop = [] {
    QApplication::processEvents();
    return PrintCancelled || PrintExitPending;
  };
  TPrintSession& session = Host.PrintSession();
  const bool printed = FrameViewer1->PrintTo(session, FrameViewer1->documentTitle(), frame);
  session.EndRun();
  PrintCancelled = false;
  if (!printed) Prompts().Notice(this, "The page could not be printed.");
}

void RegisterSectionHeaders(TPageFactory& factory) {
  for (const TScreen& screen : Screens()) {
    if (screen.Kind != TScreenKind::Section) continue;
    const std::string linkName = screen.LinkName;
    factory.SetMaker(screen.Id, [linkName](TTaxDocument& doc, TPageHost& host, QWidget* parent) {
      auto page = std::make_unique<TfSectionHeader>(doc, host, parent);
      page->LoadSectionHtml(linkName);
      return std::unique_ptr<TfEntryForm>(std::move(page));
    });
  }
}
