/*
 * Splits a page image's SVG in two: text elements become records of position, size, weight, colour
 * and family, and the rest of the markup goes back to the caller for the SVG renderer. The font
 * and the bounds are worked out in one place for measuring and for drawing, so both agree on where
 * an anchored text starts.
 */
#include "PageImageText.h"

#include "FormFaces.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace {

QString Unescaped(QString text) {
  // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and unescaping the ampersand
  // first would turn it into "<".
  return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;",
                                                                                         "&");
}

// The anchor moves the start back by part of the advance.
QRectF Bounds(const TPageText& text, const QFontMetricsF& metrics) {
  const double width = metrics.horizontalAdvance(text.Text);
  // With At.x at 100 and an advance of 40, the left edge is 100 for a left anchor, 80 for a
  // centred one and 60 for a right one.
  double x = text.At.x();
  if (text.Anchor == Qt::AlignHCenter) x -= width / 2;
  if (text.Anchor == Qt::AlignRight) x -= width;
  return QRectF(x, text.At.y() - metrics.ascent(), width, metrics.ascent() + metrics.descent());
}

}  // namespace

std::vector<TPageText> TakePageTexts(QByteArray& svg) {
  static const QRegularExpression family(R"re(<svg [^>]*font-family="([^"]*)")re");
  // The attributes must stand in exactly this order, with only the weight and the anchor optional;
  // a text element written otherwise stays in the markup.
  static const QRegularExpression element(
      R"re(<text x="(-?[\d.]+)" y="(-?[\d.]+)" font-size="(\d+)" fill="([^"]*)"( font-weight="bold")?(?: text-anchor="(\w+)")?>([^<]*)</text>\n?)re");
  const QString source = QString::fromUtf8(svg);
  const QString pageFamily = family.match(source).captured(1);
  std::vector<TPageText> texts;
  QString rest;
  qsizetype kept = 0;
  for (const QRegularExpressionMatch& m : element.globalMatch(source)) {
    // kept is the end of the last element taken out, so this copies just the markup between two
    // texts; the tail is added after the loop.
    rest += source.mid(kept, m.capturedStart() - kept);
    kept = m.capturedEnd();
    const QString anchor = m.captured(6);
    texts.push_back({QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                     m.captured(3).toInt(), !m.captured(5).isEmpty(),
                     anchor == "middle" ? Qt::AlignHCenter
                     : anchor == "end"  ? Qt::AlignRight
                                        : Qt::AlignLeft,
                     QColor(m.captured(4)), Unescaped(m.captured(7)), pageFamily});
  }
  rest += source.mid(kept);
  svg = rest.toUtf8();
  return texts;
}

QFont PageTextFont(const TPageText& text) {
  QFont font = FormFaces().Font(text.Family);
  font.setPixelSize(text.Size);
  font.setBold(text.Bold);
  return font;
}

QRectF PageTextBounds(const TPageText& text) {
  return Bounds(text, QFontMetricsF(PageTextFont(text)));
}

void DrawPageTexts(QPainter& painter, const std::vector<TPageText>& texts) {
  painter.save();
  for (const TPageText& text : texts) {
    const QFont font = PageTextFont(text);
    painter.setFont(font);
    painter.setPen(text.Fill);
    // Drawing at a point puts the baseline on its y, so At.y is used as it is and only the left
    // edge comes from the bounds.
    painter.drawText(QPointF(Bounds(text, QFontMetricsF(font)).left(), text.At.y()), text.Text);
  }
  painter.restore();
}
