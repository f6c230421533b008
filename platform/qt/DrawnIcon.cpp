#include "DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int DesignSize = 24;
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128};

}  // namespace

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  for (const int size : Sizes) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(size) / DesignSize, qreal(size) / DesignSize);
    draw(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon ProgramIcon() {
  return DrawnIcon([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x00, 0x80));
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.drawPolygon(QPolygonF(
        {QPointF(6, 4), QPointF(15, 4), QPointF(19, 8), QPointF(19, 20), QPointF(6, 20)}));
    p.setBrush(QColor(0xDC, 0xD6, 0xAD));
    p.drawPolygon(QPolygonF({QPointF(15, 4), QPointF(15, 8), QPointF(19, 8)}));
    QFont font("Verdana");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x80, 0x00, 0x00));
    p.drawText(QRectF(6, 7, 13, 13), Qt::AlignCenter, QString::fromUtf8("£"));
  });
}
