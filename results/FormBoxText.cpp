#include "FormBoxText.h"

#include "FormFaces.h"
#include "platform/core/Strings.h"
#include "platform/qt/QtText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t MaxTextLength = 8192;
constexpr char TickFont[] = "Wingdings";
constexpr char16_t TickCode = 0xFC;      // the tick in the symbol font
constexpr char16_t CheckMark = 0x2714;   // the tick as text, where a page is read back
// Glyphs drawn under the window's scaling may come out a shade wider than
// measured; the spare share keeps them off the box's edge.
constexpr double Spare = 0.97;

bool IsTickBox(const TFormRecord& box) { return SameText(box.FontName, TickFont); }

// The tick is a stroke of its own, not a glyph, so no font on any machine
// decides how it looks. It fills a square as wide as the font is high.
void DrawTick(QPainter& painter, const QRectF& square, const QColor& colour) {
  const auto at = [&](double x, double y) {
    return square.topLeft() + QPointF(x * square.width(), y * square.height());
  };
  QPainterPath tick(at(0.15, 0.55));
  tick.lineTo(at(0.4, 0.8));
  tick.lineTo(at(0.86, 0.18));
  painter.strokePath(
      tick, QPen(colour, square.width() * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

bool OneLine(const TFormRecord& box) { return box.RightAlign != 0 || !box.MultiLine(); }

QFont Sized(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

QSizeF Extent(const QFont& font, int flags, const QString& text) {
  return QFontMetricsF(font).boundingRect(QRectF(), flags, text).size();
}

bool Fits(const QSizeF& extent, const QRectF& room) {
  return extent.width() <= room.width() * Spare && extent.height() <= room.height();
}

// The lines of a text as they wrap in the width: at blanks where a line has
// one, anywhere in a word longer than the width.
QStringList WrappedLines(const QString& text, const QFont& font, double width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    const int before = int(lines.size());
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (int(lines.size()) == before) lines << QString();
  }
  return lines;
}

// Trailing line ends draw nothing and would only count as lines.
QString WithoutTrailingLineEnds(QString text) {
  while (text.endsWith('\n')) text.chop(1);
  return text;
}

TFittedText FitOneLine(const QRectF& room, const QFont& font, int flags, const QString& text) {
  for (int pixels = font.pixelSize(); pixels > MinimumTextPixels; --pixels)
    if (Fits(Extent(Sized(font, pixels), flags, text), room))
      return {Sized(font, pixels), text, flags, true};
  const QFont smallest = Sized(font, std::min(font.pixelSize(), MinimumTextPixels));
  if (Fits(Extent(smallest, flags, text), room)) return {smallest, text, flags, true};
  QString flat = text;
  flat.replace('\n', ' ');
  const QString cut =
      QFontMetricsF(smallest).elidedText(flat, Qt::ElideRight, room.width() * Spare);
  return {smallest, cut, flags, false};
}

TFittedText FitTick(const QRectF& room, const QFont& font, int flags, const QString& text) {
  const double side = std::min({double(font.pixelSize()), room.height(), room.width() * Spare});
  TFittedText fitted{Sized(font, std::max(1, int(side))), text, flags, true};
  fitted.Tick = true;
  return fitted;
}

TFittedText FitLines(const QRectF& room, const QFont& font, const QString& text) {
  const int flags = Qt::AlignLeft | Qt::AlignTop;
  const double width = room.width() * Spare;
  const QString whole = WithoutTrailingLineEnds(text);
  for (int pixels = font.pixelSize(); pixels > MinimumTextPixels; --pixels) {
    const QFont sized = Sized(font, pixels);
    const QString lines = WrappedLines(whole, sized, width).join('\n');
    if (Fits(Extent(sized, flags, lines), room)) return {sized, lines, flags, true};
  }
  const QFont smallest = Sized(font, std::min(font.pixelSize(), MinimumTextPixels));
  QStringList lines = WrappedLines(whole, smallest, width);
  if (Fits(Extent(smallest, flags, lines.join('\n')), room))
    return {smallest, lines.join('\n'), flags, true};
  // The lines that fit, the last of them giving way to the mark.
  while (!lines.isEmpty()) {
    lines.removeLast();
    const QString shown = (lines + QStringList{ContinuedLine}).join('\n');
    if (Fits(Extent(smallest, flags, shown), room)) return {smallest, shown, flags, false};
  }
  return {smallest, ContinuedLine, flags, false};
}

}  // namespace

void TBoxStyle::Apply(int style) {
  if (style < 0 || style > 3) return;
  Bold = style & 1;
  Italic = style & 2;
}

QColor WindowsColour(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont BoxFont(const TFormRecord& box, const TBoxStyle& style) {
  QFont font = FormFaces().Font(ToQt(box.FontName));
  font.setPixelSize(std::max(1, int(std::lround(box.FontSize * 96.0 / 72.0))));
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  return font;
}

QString BoxText(const TFormRecord& box) {
  QString text = ToQt(std::string_view(box.Text).substr(0, MaxTextLength));
  text.replace("\r\n", "\n").replace('\r', '\n');
  if (IsTickBox(box)) text.replace(QChar(TickCode), QChar(CheckMark));
  return text;
}

int BoxAlignment(const TFormRecord& box) {
  if (box.RightAlign != 0) return Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
  if (box.MultiLine()) return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
}

QRectF BoxRect(const TFormRecord& box) {
  return QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom));
}

TFittedText FitBoxText(const TFormRecord& box, const TBoxStyle& style) {
  const QFont font = BoxFont(box, style);
  const QString text = BoxText(box);
  const QRectF room = BoxRect(box);
  if (text.isEmpty() || room.isEmpty()) return {font, text, BoxAlignment(box), true};
  if (IsTickBox(box) && text == QChar(CheckMark))
    return FitTick(room, font, BoxAlignment(box), text);
  if (OneLine(box)) return FitOneLine(room, font, BoxAlignment(box), text);
  return FitLines(room, font, text);
}

QRectF FittedExtent(const TFormRecord& box, const TFittedText& fitted) {
  const double side = fitted.Font.pixelSize();
  return QRectF(BoxRect(box).topLeft(),
                fitted.Tick ? QSizeF(side, side) : Extent(fitted.Font, fitted.Flags, fitted.Text));
}

void DrawBoxText(QPainter& painter, const TFormRecord& box, TBoxStyle& style) {
  style.Apply(box.Style);
  const QRect rect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1));
  if (box.Text.empty() || rect.isEmpty()) return;
  const TFittedText fitted = FitBoxText(box, style);
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  if (fitted.Tick) {
    const double side = fitted.Font.pixelSize();
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(rect).center());
    DrawTick(painter, square, WindowsColour(box.Colour));
  } else {
    painter.setFont(fitted.Font);
    painter.setPen(WindowsColour(box.Colour));
    painter.drawText(rect, fitted.Flags, fitted.Text);
  }
  painter.restore();
}
