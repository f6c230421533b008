/*
 * Puts the page-drawing widget in a scroll area and passes image, zoom, boxes and orientation on
 * to it. Printing borrows the same widget: its zoom is exchanged for one that fits the paper, the
 * page is drawn with the session's painter, and the earlier zoom is put back.
 */
#include "TKELTaxFormWindow2001.h"

#include "FormBoxText.h"
#include "platform/qt/TPrintSession.h"

#include <QPageLayout>

#include <algorithm>

TKELTaxFormWindow2001::TKELTaxFormWindow2001(QWidget* parent) : QScrollArea(parent) {
  setObjectName("KELTaxFormWindow");
  setFocusPolicy(Qt::StrongFocus);
  setWidgetResizable(false);
  setBackgroundRole(QPalette::Dark);
  QPalette grey = palette();
  grey.setColor(QPalette::Dark, QColor(128, 128, 128));
  setPalette(grey);
  DisplayArea = new TKelDisplayArea2001(this);
  // A click on the page gives the window the keys.
  DisplayArea->setFocusPolicy(Qt::ClickFocus);
  DisplayArea->setFocusProxy(this);
  setWidget(DisplayArea);
}

void TKELTaxFormWindow2001::LoadPageImage(const std::string& path) {
  DisplayArea->LoadPageImage(path);
}

void TKELTaxFormWindow2001::SetZoom(double zoom) { DisplayArea->SetZoom(zoom); }

void TKELTaxFormWindow2001::SetBoxes(const TFormRecordList& records) {
  DisplayArea->SetBoxes(records);
}

void TKELTaxFormWindow2001::SetLandscape(bool landscape) { DisplayArea->SetLandscape(landscape); }

void TKELTaxFormWindow2001::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  QScrollArea::mousePressEvent(event);
}

// The scroll area's own resizing may reach the page; its size still follows
// the zoom alone, as the page is fixed at it.
void TKELTaxFormWindow2001::resizeEvent(QResizeEvent* event) {
  // While this is set, paintEvent draws nothing and PrintFormPage returns at once.
  DisplayArea->Sizing = true;
  QScrollArea::resizeEvent(event);
  DisplayArea->Sizing = false;
}

double PrintZoom(const QSizeF& printable, const QSize& image) {
  // An empty image has a zero or negative side, which must not reach the divisions below.
  if (image.isEmpty()) return 1.0;
  // A printable area of 1000 x 1500 and an image of 2000 x 2500 give 0.5 and 0.6, so 0.5 is used.
  return std::min(printable.width() / image.width(), printable.height() / image.height());
}

void TKELTaxFormWindow2001::PrintFormPage(TPrintSession& session, const QString& title) {
  TKelDisplayArea2001& area = *DisplayArea;
  if (area.Sizing || !area.HasImage()) return;
  if (!session.BeginDocument(title, area.Landscape ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait))
    return;
  // The session gets each box's text as it was before fitting, which may cut what is drawn.
  for (const TFormRecord& box : area.Boxes()) session.NoteText(BoxText(box));
  const double kept = area.Zoom;
  // Zoom is assigned directly because SetZoom would also resize and repaint the widget.
  area.Zoom = PrintZoom(session.PageRect().size(), area.ImageSize());
  // Makes DrawFormPage process events around the drawing; paintEvent is what clears it.
  area.Printing = true;
  area.DrawFormPage(session.Painter());
  session.EndDocument();
  area.Zoom = kept;
}
