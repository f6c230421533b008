#include "FormBoxText.h"

#include "platform/core/Strings.h"
#include "platform/qt/QtText.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr std::size_t MaxTextLength = 8192;
constexpr char TickFont[] = "Wingdings";
constexpr char16_t TickCode = 0xFC;      // the tick in the symbol font
constexpr char16_t CheckMark = 0x2714;   // the same mark in a font every system has
constexpr char CheckMarkFont[] = "DejaVu Sans";

bool IsTickBox(const TFormRecord& box) { return SameText(box.FontName, TickFont); }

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
  QFont font(IsTickBox(box) ? QString(CheckMarkFont) : ToQt(box.FontName));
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

void DrawBoxText(QPainter& painter, const TFormRecord& box, TBoxStyle& style) {
  style.Apply(box.Style);
  const QRect rect(QPoint(box.Left, box.Top), QPoint(box.Right - 1, box.Bottom - 1));
  if (box.Text.empty() || rect.isEmpty()) return;
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setFont(BoxFont(box, style));
  painter.setPen(WindowsColour(box.Colour));
  painter.drawText(rect, BoxAlignment(box), BoxText(box));
  painter.restore();
}
