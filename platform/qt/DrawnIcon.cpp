#include "DrawnIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <utility>

namespace {

constexpr int DesignSize = 24;
constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128};

// Each size and mode is drawn when it is first asked for: a window shows
// one or two sizes of an icon, and drawing every size up front held up the
// first window.
class TDrawnIconEngine : public QIconEngine {
public:
  explicit TDrawnIconEngine(std::function<void(QPainter&)> draw) : Draw(std::move(draw)) {}

  QIconEngine* clone() const override { return new TDrawnIconEngine(*this); }
  QString key() const override { return "TDrawnIconEngine"; }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    return side > 0 ? QSize(side, side) : QSize();
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : Sizes) sizes.append(QSize(size, size));
    return sizes;
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = qMin(size.width(), size.height());
    if (side <= 0) return {};
    if (mode == QIcon::Normal) return Drawn(side);
    QPixmap& styled = Made[{side, mode}];
    if (styled.isNull()) styled = Styled(mode, Drawn(side));
    return styled;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

private:
  QPixmap Drawn(int side) {
    QPixmap& drawn = Made[{side, QIcon::Normal}];
    if (!drawn.isNull()) return drawn;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / DesignSize, qreal(side) / DesignSize);
    Draw(painter);
    painter.end();
    return drawn = pixmap;
  }

  // Greyed, active and selected looks come from the style, as for any icon.
  static QPixmap Styled(QIcon::Mode mode, const QPixmap& normal) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return normal;
    QStyleOption option;
    option.palette = QApplication::palette();
    const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, normal, &option);
    return styled.isNull() ? normal : styled;
  }

  std::function<void(QPainter&)> Draw;
  std::map<std::pair<int, QIcon::Mode>, QPixmap> Made;
};

}  // namespace

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw) {
  return QIcon(new TDrawnIconEngine(draw));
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
