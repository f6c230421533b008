// The program's look on the Qt side: the colours and font start-up sets in
// model/Globals.h, and the few fixed colours the pages and dialogs share.
#pragma once

#include "model/Globals.h"

#include <QColor>
#include <QFont>

inline constexpr TColor DisabledLabelColour = 0x808080;  // labels of disabled inputs
inline constexpr TColor TitleBarColour = 0xDCD6AD;
inline constexpr TColor FrameColour = 0x807446;  // the line round dialogs

inline QColor Colour(TColor rgb) {
  return QColor::fromRgb(QRgb(rgb));
}

// DefaultFontName, else "DejaVu Sans" where it is not installed.
QFont ProgramFont(int pointSize = 9, bool bold = false);
