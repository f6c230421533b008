#include "TileGraphic.h"

#include <QImage>
#include <QPainter>

void TileGraphic(QPainter& painter, const QImage& image, const QRect& rect) {
  if (image.isNull()) return;
  const int columns = rect.width() / image.width() + 1;
  const int rows = rect.height() / image.height() + 1;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      painter.drawImage(column * image.width(), row * image.height(), image);
}
