/*
 * Builds a font from DefaultFontName, or from Verdana while that name is empty.
 */
#include "Style.h"

QFont ProgramFont(int pointSize, bool bold) {
  QFont font;
  const QString name =
      DefaultFontName.empty() ? "Verdana" : QString::fromStdString(DefaultFontName);
  font.setFamilies({name, "DejaVu Sans"});
  font.setPointSize(pointSize);
  font.setBold(bold);
  return font;
}
