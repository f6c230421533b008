#include "TChoiceBox.h"

#include "Style.h"

#include <QPainter>
#include <QPainterPath>

void TChoiceBox::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() - 9.5, height() / 2.0 + 1);
  QPainterPath arrow;
  arrow.moveTo(centre + QPointF(-4, -2.5));
  arrow.lineTo(centre + QPointF(4, -2.5));
  arrow.lineTo(centre + QPointF(0, 2.5));
  arrow.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Colour(isEnabled() ? LabelColour : DisabledLabelColour));
  painter.drawPath(arrow);
}
