// How a box's text is drawn: its font, colour and alignment, the same on the
// screen and on paper. A font's height in image units is its size in points
// x 96 / 72 on every device, so a printed page matches the screen.
#pragma once

#include "results/layouts/FormLayouts.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

// The font style carries from box to box: a Style other than 0 to 3 keeps
// the previous box's.
struct TBoxStyle {
  bool Bold = false;
  bool Italic = false;
  void Apply(int style);
};

QColor WindowsColour(int colour);  // red in the low byte
QFont BoxFont(const TFormRecord& box, const TBoxStyle& style);
QString BoxText(const TFormRecord& box);  // at most 8,192 characters, ready to draw
int BoxAlignment(const TFormRecord& box);

// Draws the text clipped to the box.
void DrawBoxText(QPainter& painter, const TFormRecord& box, TBoxStyle& style);
