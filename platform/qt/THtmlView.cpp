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
  setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  return true;
}

void THtmlView::mouseMoveEvent(QMouseEvent* event) {
  QTextBrowser::mouseMoveEvent(event);
  const QTextCharFormat format = cursorForPosition(event->position().toPoint()).charFormat();
  const QString image =
      format.isImageFormat() ? QFileInfo(format.toImageFormat().name()).fileName() : QString();
  if (image == HoveredImage) return;
  HoveredImage = image;
  emit ImageHovered(image);
}

bool THtmlView::PrintTo(TPrintSession& session, const QString& title) const {
  if (!session.BeginDocument(title)) return false;
  // Lay a copy out for the page size, as the printer sees it, and draw it a
  // page at a time.
  std::unique_ptr<QTextDocument> copy(document()->clone());
  copy->documentLayout()->setPaintDevice(&session.Device());
  const QRectF page = session.PageRect();
  copy->setPageSize(page.size());
  QPainter& painter = session.Painter();
  const int pages = copy->pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) session.NewPage();
    painter.save();
    const QRectF slice(0, i * page.height(), page.width(), page.height());
    painter.translate(0, -slice.top());
    copy->drawContents(&painter, slice);
    painter.restore();
  }
  session.EndDocument();
  return true;
}
