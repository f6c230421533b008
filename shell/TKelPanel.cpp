/*
 * Paints a panel from the outside inwards: outer bevel, border and inner bevel each shrink the
 * rectangle r, and the caption is placed in what is left. An image is tiled under all of it;
 * without one, the remaining rectangle is filled with the panel's own colour.
 */
#include "TKelPanel.h"

#include "TileGraphic.h"

#include <QPainter>

namespace {

// Shrinks the rectangle by the bevel it draws.
void Bevel(QPainter& painter, QRect& r, TKelPanel::TBevel bevel, int width,
           const QPalette& colours) {
  if (bevel == TKelPanel::TBevel::None) return;
  const QColor light = colours.color(QPalette::Light);
  const QColor dark = colours.color(QPalette::Dark);
  const bool raised = bevel == TKelPanel::TBevel::Raised;
  for (int i = 0; i < width; ++i) {
    painter.setPen(raised ? light : dark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // The bottom and right lines come second, so the corners they share with the first two take
    // this colour.
    painter.setPen(raised ? dark : light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
}

}  // namespace

TKelPanel::TKelPanel(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background first, so paintEvent has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKelPanel::SetBitMap(const QImage& image) {
  Image = image;
  update();
}

void TKelPanel::SetCaption(const QString& caption) {
  Text = caption;
  update();
}

void TKelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor own = palette().color(backgroundRole());
  if (!Image.isNull()) TileGraphic(painter, Image, rect());
  QRect r = rect();
  Bevel(painter, r, BevelOuter, BevelWidth, palette());
  for (int i = 0; i < BorderWidth; ++i) {
    painter.setPen(own);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, hence
    // the -1.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  Bevel(painter, r, BevelInner, BevelWidth, palette());
  if (Image.isNull()) painter.fillRect(r, own);
  if (Text.isEmpty()) return;

  // Centred on the height of a capital letter, as the original lines it up.
  painter.setFont(font());
  // With r starting at 1 and 31 high, a font height of 19 puts the line's top at 1 + 12 / 2 = 7.
  const int letter = painter.fontMetrics().height();
  QRect line(r.left() + 4, r.top() + (r.height() - letter) / 2, r.width() - 8, letter);
  const int flags =
      int((Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter) | Qt::TextSingleLine;
  painter.setPen(DropColor);
  painter.drawText(line.translated(DropX, DropY), flags, Text);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(line, flags, Text);
}
