// The texts of a page image drawn as text. The SVG renderer traces every
// glyph as a shape, which on paper in a PDF costs hundreds of kilobytes a
// page and leaves no words to find or copy; drawn here they go out as words
// in an embedded font.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

struct TPageText {
  QPointF At;  // the baseline's start, middle or end by Anchor
  int Size = 0;  // pixels in image units
  bool Bold = false;
  Qt::Alignment Anchor = Qt::AlignLeft;
  QColor Fill;
  QString Text;
  QString Family;  // as the image names it
};

// Takes the text elements out of the image's SVG, leaving the rest for the
// renderer.
std::vector<TPageText> TakePageTexts(QByteArray& svg);
// The font a text is drawn in: the forms' own face for the family it names.
QFont PageTextFont(const TPageText& text);
// Where a text's ink may go: its advance from its anchored start, ascent to
// descent.
QRectF PageTextBounds(const TPageText& text);
void DrawPageTexts(QPainter& painter, const std::vector<TPageText>& texts);
