// Tiles an image over a rectangle: copies side by side from the painter's
// origin, one more column and row than fit, so the rectangle is covered.
#pragma once

class QImage;
class QPainter;
class QRect;

void TileGraphic(QPainter& painter, const QImage& image, const QRect& rect);
