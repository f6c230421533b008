#include "PageImageText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace {

QString Unescaped(QString text) {
  return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;",
                                                                                         "&");
}

}  // namespace

std::vector<TPageText> TakePageTexts(QByteArray& svg) {
  static const QRegularExpression family(R"re(<svg [^>]*font-family="([^"]*)")re");
  static const QRegularExpression element(
      R"re(<text x="(-?[\d.]+)" y="(-?[\d.]+)" font-size="(\d+)" fill="([^"]*)"( font-weight="bold")?(?: text-anchor="(\w+)")?>([^<]*)</text>\n?)re");
  const QString source = QString::fromUtf8(svg);
  const QString pageFamily = family.match(source).captured(1);
  std::vector<TPageText> texts;
  QString rest;
  qsizetype kept = 0;
  for (const QRegularExpressionMatch& m : element.globalMatch(source)) {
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

void DrawPageTexts(QPainter& painter, const std::vector<TPageText>& texts) {
  painter.save();
  for (const TPageText& text : texts) {
    QFont font(text.Family);
    font.setPixelSize(text.Size);
    font.setBold(text.Bold);
    painter.setFont(font);
    painter.setPen(text.Fill);
    QPointF at = text.At;
    const double width = QFontMetricsF(font).horizontalAdvance(text.Text);
    if (text.Anchor == Qt::AlignHCenter) at.rx() -= width / 2;
    if (text.Anchor == Qt::AlignRight) at.rx() -= width;
    painter.drawText(at, text.Text);
  }
  painter.restore();
}
