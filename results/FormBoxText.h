// How a box's text is drawn: its font (one of the forms' own faces), colour
// and alignment, the same on the screen and on paper. A font's height in
// image units is its size in points x 96 / 72 on every device, so a printed
// page matches the screen. A text wider or taller than its box is drawn
// smaller, as a printed form would be, down to a size still legible on paper.
#pragma once

#include "results/layouts/FormLayouts.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// The font style carries from box to box: a Style other than 0 to 3 keeps
// the previous box's.
struct TBoxStyle {
  bool Bold = false;
  bool Italic = false;
  void Apply(int style);
};

// The smallest a box's text is drawn, in image units: about five points on
// paper.
inline constexpr int MinimumTextPixels = 13;
inline constexpr char ContinuedLine[] = "(continued)";

QColor WindowsColour(int colour);  // red in the low byte
QFont BoxFont(const TFormRecord& box, const TBoxStyle& style);
QString BoxText(const TFormRecord& box);  // at most 8,192 characters, ready to draw
int BoxAlignment(const TFormRecord& box);
QRectF BoxRect(const TFormRecord& box);

// What a box draws: its text at the largest size up to the box's own that
// fits, or, when even the smallest size cannot hold it, a single line cut
// short with an ellipsis, or as many lines as fit ending in "(continued)".
// A tick box's tick is a mark in a square of the font's pixel size, centred.
struct TFittedText {
  QFont Font;
  QString Text;
  int Flags = 0;
  bool Whole = true;  // the box's whole text, nothing cut
  bool Tick = false;  // drawn as the tick mark
};
TFittedText FitBoxText(const TFormRecord& box, const TBoxStyle& style);
// The room the fitted text takes when drawn from the box's top left.
QRectF FittedExtent(const TFormRecord& box, const TFittedText& fitted);

// Draws the fitted text clipped to the box.
void DrawBoxText(QPainter& painter, const TFormRecord& box, TBoxStyle& style);
