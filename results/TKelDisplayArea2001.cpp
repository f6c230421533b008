/*
 * Draws a form page in image units and leaves the zoom to the painter's window and viewport, so
 * screen and paper share one drawing routine. Loading an image fixes the widget's size from the
 * image and the zoom and then repaints. Sizing is raised around size changes, and paintEvent draws
 * nothing meanwhile.
 */
#include "TKelDisplayArea2001.h"

#include "FormBoxText.h"
#include "platform/qt/QtText.h"
#include "results/layouts/FormPlan.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

// A half goes to the even neighbour: 2263 x 0.5 gives 1132.
int Scaled(int units, double zoom) { return int(std::nearbyint(units * zoom)); }

}  // namespace

TKelDisplayArea2001::TKelDisplayArea2001(QWidget* parent) : QWidget(parent) {
  setObjectName("KelDisplayArea");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  Sizing = true;
  setGeometry(0, 0, 100, 100);
  Sizing = false;
}

TKelDisplayArea2001::~TKelDisplayArea2001() = default;

// The image's own size or, once a load has failed, a standard page turned by Landscape. Before the
// first load the size is invalid and HasImage is false.
QSize TKelDisplayArea2001::ImageSize() const {
  if (Image) return Image->Size();
  if (!ImageMissing) return {};
  return Landscape ? QSize(PageLongSide, PageShortSide) : QSize(PageShortSide, PageLongSide);
}

void TKelDisplayArea2001::LoadPageImage(const std::string& path) {
  Image = SharedPageImage(PathToQt(path));
  ImageMissing = Image == nullptr;
  Path = path;
  // The zoom is unchanged, but the new image may differ in size, so the widget has to be sized
  // again.
  SetZoom(Zoom);
}

void TKelDisplayArea2001::SetZoom(double zoom) {
  Zoom = zoom;
  Sizing = true;
  // Before the first load the zoom is only stored; LoadPageImage applies it.
  if (HasImage()) {
    const QSize size = ImageSize();
    setFixedSize(Scaled(size.width(), zoom), Scaled(size.height(), zoom));
  }
  Sizing = false;
  repaint();
}

void TKelDisplayArea2001::SetBoxes(const TFormRecordList& records) {
  Records.clear();
  for (const auto& record : records) Records.push_back(*record);
  update();
}

void TKelDisplayArea2001::SetLandscape(bool landscape) {
  Landscape = landscape;
  update();
}

void TKelDisplayArea2001::paintEvent(QPaintEvent*) {
  // A paint event is for the screen. Left set by a print, the flag would make DrawFormPage process
  // events in the middle of a paint.
  Printing = false;
  if (Sizing) return;
  QPainter painter(this);
  DrawFormPage(painter);
}

void TKelDisplayArea2001::DrawFormPage(QPainter& painter) {
  if (!HasImage()) return;
  const QSize size = ImageSize();
  // While printing, the progress dialog's Cancel stays alive.
  if (Printing) QCoreApplication::processEvents();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The window is in image units and the viewport in device pixels: an image 1600 wide at zoom 0.5
  // is mapped onto 800 pixels.
  painter.setWindow(0, 0, size.width(), size.height());
  painter.setViewport(0, 0, Scaled(size.width(), Zoom), Scaled(size.height(), Zoom));
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  if (Image)
    Image->Draw(painter);
  else
    DrawOutlines(painter);
  // One style serves all boxes in record order, as a box may keep the style of the one before it;
  // each drawing starts again from plain.
  TBoxStyle style;
  for (const TFormRecord& box : Records) DrawBoxText(painter, box, style);
  painter.restore();
  if (Printing) QCoreApplication::processEvents();
}

void TKelDisplayArea2001::DrawOutlines(QPainter& painter) const {
  painter.save();
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
  painter.setBrush(Qt::NoBrush);
  // The outline lies 4 units outside the box at the sides and 3 above and below, so the 2-unit pen
  // stays clear of the text clipped to the box.
  for (const TFormRecord& box : Records)
    painter.drawRect(QRect(QPoint(box.Left, box.Top), QPoint(box.Right, box.Bottom)).adjusted(-4, -3, 4, 3));
  painter.restore();
}
