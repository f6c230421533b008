// The pictures of the main window's commands. The desktop's icon theme
// gives them where it has the standard name; otherwise a picture drawn to
// read as the command stands in.
#pragma once

#include <QIcon>

enum class TToolGlyph { New, Open, Save, Print, Cut, Copy, Paste, Navigator, Help, TaxGuide };

// themeName: the standard icon name, or "" where no standard name fits.
QIcon ToolIcon(const char* themeName, TToolGlyph fallback);

// The drawn picture alone.
QIcon DrawnToolIcon(TToolGlyph glyph);
