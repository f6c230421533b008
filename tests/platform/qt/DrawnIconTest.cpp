// Icons drawn in code: each size is drawn when first asked for, at that
// size, and the greyed look still comes from the style.
#include "platform/qt/DrawnIcon.h"
#include "QtApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct TCountedIcon {
  int Drawings = 0;
  QIcon Icon = DrawnIcon([this](QPainter& p) {
    ++Drawings;
    p.fillRect(QRectF(4, 4, 16, 16), QColor(0x20, 0x50, 0xC0));
  });
};

// The design's square scaled to the image: its middle inked, its corner bare.
void ExpectTheSquare(const QImage& image) {
  const int side = image.width();
  EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << side;
  EXPECT_EQ(qAlpha(image.pixel(side / 16, side / 16)), 0) << side;
}

}  // namespace

TEST_F(QtTest, ADrawnIconDrawsEachSizeOnceWhenItIsFirstShown) {
  TCountedIcon counted;
  EXPECT_EQ(counted.Drawings, 0);
  EXPECT_EQ(counted.Icon.availableSizes().size(), 7);
  EXPECT_TRUE(counted.Icon.availableSizes().contains(QSize(128, 128)));

  for (const int side : {16, 48}) {
    const QPixmap drawn = counted.Icon.pixmap(side, side);
    EXPECT_EQ(drawn.size(), QSize(side, side));
    ExpectTheSquare(drawn.toImage());
  }
  EXPECT_EQ(counted.Drawings, 2);
  counted.Icon.pixmap(16, 16);
  EXPECT_EQ(counted.Drawings, 2);
}

TEST_F(QtTest, ADrawnIconIsGreyedByTheStyleAndPaintsIntoItsRectangle) {
  TCountedIcon counted;
  const QImage normal = counted.Icon.pixmap(24, 24).toImage();
  const QImage greyed = counted.Icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
  EXPECT_EQ(greyed.size(), normal.size());
  EXPECT_NE(greyed, normal);
  EXPECT_EQ(counted.Drawings, 1);  // the greyed look starts from the drawn one

  QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  counted.Icon.paint(&painter, QRect(0, 0, 32, 32));
  painter.end();
  ExpectTheSquare(canvas);
}
