#include "ToolGlyphs.h"

#include "platform/qt/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor Ink(0x30, 0x30, 0x40);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Lines(0x20, 0x50, 0xC0);

QPen Outline(qreal width = 1.2) {
  return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a folded top-right corner.
void Sheet(QPainter& p, const QRectF& r, const QColor& fill = Paper) {
  const qreal fold = r.width() * 0.3;
  p.setPen(Outline());
  p.setBrush(fill);
  p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()),
                           QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()}));
  p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()),
                            QPointF(r.right() - fold, r.top() + fold),
                            QPointF(r.right(), r.top() + fold)}));
}

void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
  p.setPen(QPen(Lines, 1.2));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(left, top + 3 * i), QPointF(right, top + 3 * i));
}

void DrawNew(QPainter& p) {
  Sheet(p, QRectF(4, 2, 14, 19));
  // A gold star: something new, never greyed.
  QPainterPath star;
  const QPointF c(17, 17);
  for (int i = 0; i < 8; ++i) {
    const qreal radius = i % 2 == 0 ? 6 : 2.4;
    const qreal angle = M_PI / 4 * i - M_PI / 2;
    const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    i == 0 ? star.moveTo(point) : star.lineTo(point);
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(0xA0, 0x60, 0x00), 0.8));
  p.setBrush(QColor(0xFF, 0xC8, 0x20));
  p.drawPath(star);
}

void DrawOpen(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(QColor(0xD8, 0xA8, 0x40));
  p.drawPolygon(QPolygonF({QPointF(2, 20), QPointF(2, 5), QPointF(8, 5), QPointF(10, 7),
                           QPointF(19, 7), QPointF(19, 20)}));
  p.setBrush(QColor(0xF4, 0xCC, 0x60));
  p.drawPolygon(QPolygonF({QPointF(2, 20), QPointF(6, 10), QPointF(22, 10), QPointF(18, 20)}));
}

void DrawSave(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(QColor(0x30, 0x60, 0xB0));
  p.drawPolygon(QPolygonF(
      {QPointF(3, 3), QPointF(18, 3), QPointF(21, 6), QPointF(21, 21), QPointF(3, 21)}));
  p.setBrush(QColor(0xD0, 0xD4, 0xDC));
  p.drawRect(QRectF(7, 3, 9, 6));
  p.setBrush(Paper);
  p.drawRect(QRectF(6, 13, 12, 8));
  TextLines(p, 8, 16, 15.5, 2);
}

void DrawPrint(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(Paper);
  p.drawRect(QRectF(7, 2, 10, 8));
  p.setBrush(QColor(0x90, 0x94, 0x9C));
  p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
  p.setBrush(Paper);
  p.drawRect(QRectF(6, 14, 12, 8));
  TextLines(p, 8, 16, 17, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0xC0, 0x40));
  p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
}

void DrawCut(QPainter& p) {
  // Two blades crossing above two finger rings.
  p.setPen(QPen(QColor(0x70, 0x78, 0x88), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8.5, 14), QPointF(16, 2));
  p.drawLine(QPointF(15.5, 14), QPointF(8, 2));
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(7, 18), 3.2, 3.2);
  p.drawEllipse(QPointF(17, 18), 3.2, 3.2);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(12, 10.3), 1, 1);
}

void DrawCopy(QPainter& p) {
  Sheet(p, QRectF(3, 2, 12, 15));
  TextLines(p, 5.5, 11, 7, 3);
  Sheet(p, QRectF(9, 7, 12, 15));
  TextLines(p, 11.5, 18.5, 12, 3);
}

void DrawPaste(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(QColor(0xB0, 0x78, 0x40));
  p.drawRoundedRect(QRectF(3, 4, 16, 18), 2, 2);
  p.setBrush(Paper);
  p.drawRect(QRectF(6, 7, 10, 12));
  p.setBrush(QColor(0xC8, 0xCC, 0xD4));
  p.drawRoundedRect(QRectF(7.5, 2, 7, 4), 1, 1);
  Sheet(p, QRectF(11, 10, 10, 12));
  TextLines(p, 13, 18.5, 15, 2);
}

void DrawNavigator(QPainter& p) {
  p.setPen(QPen(Ink, 1.2));
  p.drawLine(QPointF(6, 7), QPointF(6, 19));
  for (const qreal y : {12.0, 19.0}) p.drawLine(QPointF(6, y), QPointF(11, y));
  const struct {
    QRectF Box;
    QColor Fill;
  } nodes[] = {
      {QRectF(2.5, 2.5, 7, 5), QColor(0xD8, 0xA8, 0x40)},
      {QRectF(11, 9.5, 10, 5), QColor(0x30, 0x60, 0xB0)},
      {QRectF(11, 16.5, 10, 5), QColor(0x30, 0x90, 0x40)},
  };
  for (const auto& node : nodes) {
    p.setBrush(node.Fill);
    p.drawRect(node.Box);
  }
}

void CentredText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
  QFont font("Verdana");
  font.setPixelSize(int(r.height() * 0.7));
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void DrawHelp(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(QColor(0x20, 0x60, 0xC0));
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  CentredText(p, QRectF(2, 2, 20, 20), "?", Paper);
}

void DrawTaxGuide(QPainter& p) {
  // A bound book with a pound sign on its cover.
  p.setPen(Outline());
  p.setBrush(Paper);
  p.drawRect(QRectF(6, 4, 15, 18));
  p.setBrush(QColor(0x20, 0x70, 0x40));
  p.drawRoundedRect(QRectF(3, 2, 15, 18), 1.5, 1.5);
  CentredText(p, QRectF(3, 2, 15, 18), QString::fromUtf8("£"), QColor(0xFF, 0xD8, 0x40));
}

}  // namespace

QIcon DrawnToolIcon(TToolGlyph glyph) {
  switch (glyph) {
  case TToolGlyph::New: return DrawnIcon(DrawNew);
  case TToolGlyph::Open: return DrawnIcon(DrawOpen);
  case TToolGlyph::Save: return DrawnIcon(DrawSave);
  case TToolGlyph::Print: return DrawnIcon(DrawPrint);
  case TToolGlyph::Cut: return DrawnIcon(DrawCut);
  case TToolGlyph::Copy: return DrawnIcon(DrawCopy);
  case TToolGlyph::Paste: return DrawnIcon(DrawPaste);
  case TToolGlyph::Navigator: return DrawnIcon(DrawNavigator);
  case TToolGlyph::Help: return DrawnIcon(DrawHelp);
  case TToolGlyph::TaxGuide: return DrawnIcon(DrawTaxGuide);
  }
  return {};
}

QIcon ToolIcon(const char* themeName, TToolGlyph fallback) {
  if (*themeName && QIcon::hasThemeIcon(themeName)) return QIcon::fromTheme(themeName);
  return DrawnToolIcon(fallback);
}
