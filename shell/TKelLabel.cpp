/*
 * Draws a caption twice, shadow first, and keeps the widget as large as both need together.
 * Changes to text, shadow, wrapping or font go through AdjustSize, which does nothing while
 * AutoSize is off.
 */
#include "TKelLabel.h"

#include <QEvent>
#include <QPainter>

TKelLabel::TKelLabel(const QString& text, QWidget* parent) : QWidget(parent), Caption(text) {
  resize(65, 17);
  AdjustSize();
}

void TKelLabel::SetText(const QString& text) {
  Caption = text;
  AdjustSize();
  update();
}

// Writing DropX, DropY or DropColor directly neither resizes nor repaints the label; this does
// both.
void TKelLabel::SetDrop(const QColor& colour, int x, int y) {
  DropColor = colour;
  DropX = x;
  DropY = y;
  AdjustSize();
  update();
}

void TKelLabel::SetAlignment(Qt::Alignment alignment) {
  Align = alignment;
  update();
}

void TKelLabel::SetWordWrap(bool wrap) {
  WordWrap = wrap;
  AdjustSize();
  update();
}

void TKelLabel::SetAutoSize(bool on) {
  AutoSize = on;
  AdjustSize();
}

int TKelLabel::TextFlags() const {
  return int(Align) | Qt::TextExpandTabs | (WordWrap ? Qt::TextWordWrap : 0);
}

QSize TKelLabel::sizeHint() const {
  // Wrapped text gets the present width less the shadow's offset; otherwise the width is
  // practically unlimited.
  const int wrapWidth = WordWrap ? std::max(width() - DropX, 1) : 100000;
  const QRect bounds = fontMetrics().boundingRect(
      QRect(0, 0, wrapWidth, 100000),
      TextFlags() & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask), Caption);
  return {bounds.width() + DropX, bounds.height() + DropY};
}

void TKelLabel::AdjustSize() {
  if (!AutoSize) return;
  const QSize wanted = sizeHint();
  // QRect::right is left + width - 1, hence the + 1 below: a label at x 10 and 65 wide ends at 74,
  // and shrunk to 40 it moves to 35 and ends at 74 again.
  const int right = geometry().right();
  resize(WordWrap ? width() : wanted.width(), wanted.height());
  if (Align & Qt::AlignRight) move(right - width() + 1, y());
  updateGeometry();
}

void TKelLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transparent) painter.fillRect(rect(), palette().color(backgroundRole()));
  painter.setFont(font());
  const QRect area = rect().adjusted(0, 0, -DropX, -DropY);
  painter.setPen(DropColor);
  painter.drawText(area.translated(DropX, DropY), TextFlags(), Caption);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawText(area, TextFlags(), Caption);
}

void TKelLabel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustSize();
}
