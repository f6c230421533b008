/*
 * Shows an HTML file, reports link clicks and hovered images as signals, and prints the page
 * through a print session. Loading sets the search path before the source, so relative names
 * resolve while the page is read. Printing lays out a clone, which leaves the view's own layout
 * alone, and uses the session's painter from begin to end or abort.
 */
#include "THtmlView.h"

#include "TPrintSession.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTextDocument>

#include <memory>

THtmlView::THtmlView(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setMouseTracking(true);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { emit LinkClicked(url.toString()); });
}

bool THtmlView::LoadFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile()) {
    clear();
    return false;
  }
  setSearchPaths({file.absolutePath()});
  const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  // A working file is written anew between two showings under one name.
  if (source() == url)
    reload();
  else
    setSource(url);
  return true;
}

void THtmlView::mouseMoveEvent(QMouseEvent* event) {
  QTextBrowser::mouseMoveEvent(event);
  const QTextCharFormat format = cursorForPosition(event->position().toPoint()).charFormat();
  const QString image =
      format.isImageFormat() ? QFileInfo(format.toImageFormat().name()).fileName() : QString();
  // Moves within one image would repeat the signal, so only a change of name is sent; leaving an
  // image sends the empty name.
  if (image == HoveredImage) return;
  HoveredImage = image;
  emit ImageHovered(image);
}

bool THtmlView::PrintTo(TPrintSession& session, const QString& title,
                        const TPrintFrame& frame) const {
  if (!session.BeginDocument(title)) return false;
  // Lay a copy out for the page size, as the printer sees it, and draw it a
  // page at a time inside the margins.
  std::unique_ptr<QTextDocument> copy(document()->clone());
  // The device is set before the page size so that text is measured at the printer's resolution,
  // not the screen's.
  copy->documentLayout()->setPaintDevice(&session.Device());
  const QRectF area = session.PageRect();
  // There are 25.4 millimetres to the inch: at 600 dots per inch a 20 mm margin is about 472
  // pixels.
  const double perMm = session.Device().logicalDpiX() / 25.4;
  const QMarginsF& m = frame.Margins;
  const QRectF body = area.adjusted(m.left() * perMm, m.top() * perMm, -m.right() * perMm,
                                    -m.bottom() * perMm);
  copy->setPageSize(body.size());
  QPainter& painter = session.Painter();
  const int pages = copy->pageCount();
  if (frame.PagesLaidOut) frame.PagesLaidOut(pages);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) session.NewPage();
    painter.save();
    const QRectF slice(0, i * body.height(), body.width(), body.height());
    // The layout is one tall strip. With a body 1000 high, the third page shows 2000 to 3000, and
    // the shift brings 2000 up to the body's top.
    painter.translate(body.left(), body.top() - slice.top());
    copy->drawContents(&painter, slice);
    painter.restore();
    if (frame.DrawPage) {
      painter.save();
      frame.DrawPage(painter, area, i + 1);
      painter.restore();
    }
    // A stopped print still returns true, since false means only that the document could not
    // begin.
    if (frame.Stop && i + 1 < pages && frame.Stop()) {
      session.AbortDocument();
      return true;
    }
  }
  session.EndDocument();
  return true;
}
