/*
 * Paints the button faces, arrows, title bar and background tile in code instead of loading
 * picture files. A button picture is one strip of three equal faces side by side; Strip calls a
 * face function once for each third, and ButtonBody and ButtonText give the faces their common
 * look. The title bar and the coin tile are single pictures. Instance paints the whole set on its
 * first call, and as text is drawn with fonts, Qt's application object must exist by then.
 */
#include "TfrmImageStore.h"

#include "Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

constexpr int States = 3;
const QColor Navy(0, 0, 128);
const QColor Grey(128, 128, 128);
const QColor Khaki(220, 214, 173);  // the title bars' colour
const QColor PaleKhaki(248, 245, 228);
const QColor Cream(255, 255, 248);

// The order is the order of the faces in a strip, left to right: Strip casts its index 0 to 2 to
// this type, so the values and the States count must change together.
enum class TState { Normal, Pressed, Disabled };

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so it has to be cleared before painting.
  image.fill(Qt::transparent);
  return image;
}

QFont FaceFont(int pixels) {
  QFont font = ProgramFont(9, true);
  // The pixel size replaces the point size asked for above, so the text keeps its proportion to
  // pictures of fixed pixel size at any screen resolution.
  font.setPixelSize(pixels);
  return font;
}

// A strip of three faces, each drawn into its own third.
QImage Strip(int width, int height, const std::function<void(QPainter&, QRectF, TState)>& face) {
  QImage image = Blank(width, height);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qreal stateWidth = qreal(width) / States;
  // One painter serves all three faces, and pen and brush carry over from one to the next, so a
  // face function must set its own.
  for (int s = 0; s < States; ++s)
    face(painter, QRectF(s * stateWidth, 0, stateWidth, height), TState(s));
  return image;
}

void ButtonBody(QPainter& p, QRectF r, TState state) {
  // The one-pixel pen is centred on the outline and reaches half a pixel beyond it, so an inset of
  // 1.5 leaves one clear pixel at each edge and neighbouring faces do not touch.
  const QRectF body = r.adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient fill(body.topLeft(), body.bottomLeft());
  switch (state) {
  case TState::Normal:
    fill.setColorAt(0, PaleKhaki);
    fill.setColorAt(1, Khaki);
    break;
  // The shading is turned over, dark at the top, so the button looks pushed in; the text shifts by
  // a pixel to match.
  case TState::Pressed:
    fill.setColorAt(0, Khaki.darker(112));
    fill.setColorAt(1, PaleKhaki);
    break;
  case TState::Disabled:
    fill.setColorAt(0, Cream);
    fill.setColorAt(1, QColor(236, 233, 218));
    break;
  }
  p.setPen(QPen(state == TState::Disabled ? QColor(190, 186, 160) : QColor(128, 116, 70), 1));
  p.setBrush(fill);
  p.drawRoundedRect(body, 5, 5);
}

void ButtonText(QPainter& p, QRectF r, TState state, const QString& text, int pixels) {
  const QPointF shift = state == TState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
  p.setFont(FaceFont(pixels));
  p.setPen(state == TState::Disabled ? Grey : Navy);
  p.drawText(r.translated(shift), Qt::AlignCenter, text);
}

QImage TextButton(int width, int height, const QString& text, int pixels = 12) {
  return Strip(width, height, [&](QPainter& p, QRectF r, TState state) {
    ButtonBody(p, r, state);
    ButtonText(p, r, state, text, pixels);
  });
}

// A small pocket calculator: a display and three rows of keys.
QImage Calculator() {
  return Strip(99, 34, [](QPainter& p, QRectF r, TState state) {
    ButtonBody(p, r, state);
    const QPointF shift = state == TState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    // Centred across the face: 33 pixels wide puts the left edge at 7.5, and 24 high from 5 ends
    // at 29 of 34.
    const QRectF body = QRectF(r.center().x() - 9, r.top() + 5, 18, 24).translated(shift);
    const QColor ink = state == TState::Disabled ? Grey : Navy;
    p.setPen(QPen(ink, 1));
    p.setBrush(state == TState::Disabled ? QColor(235, 235, 235) : QColor(255, 255, 255));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(state == TState::Disabled ? QColor(210, 210, 210) : QColor(200, 220, 200));
    p.drawRect(QRectF(body.left() + 3, body.top() + 3, 12, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(state == TState::Disabled ? Grey : QColor(128, 0, 0));
    // Keys start 3, 7.5 and 12 from the left, so the last ends at 15, level with the display's
    // right edge. The bottom row ends at 22.4, inside the body's 24.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        p.drawRect(QRectF(body.left() + 3 + column * 4.5, body.top() + 11 + row * 4.2, 3, 3));
  });
}

QImage Arrow(bool next) {
  return Strip(60, 19, [next](QPainter& p, QRectF r, TState state) {
    const QPointF shift = state == TState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QPointF c = r.center() + shift;
    QPainterPath arrow;
    // Mirrors the x values only: the tip lies 5 right of the centre for next and 5 left for
    // previous.
    const qreal d = next ? 1 : -1;
    arrow.moveTo(c + QPointF(-5 * d, -6));
    arrow.lineTo(c + QPointF(5 * d, 0));
    arrow.lineTo(c + QPointF(-5 * d, 6));
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(state == TState::Disabled ? Grey : Navy);
    p.drawPath(arrow);
  });
}

QImage TitleBar() {
  QImage image = Blank(522, 33);
  QPainter p(&image);
  // Runs down the full height of the picture, so its 33 must follow the height given to Blank.
  QLinearGradient fill(0, 0, 0, 33);
  fill.setColorAt(0, QColor(236, 232, 204));
  fill.setColorAt(0.5, Khaki);
  fill.setColorAt(1, QColor(206, 199, 152));
  p.fillRect(image.rect(), fill);
  return image;
}

// Cream with a few faint coins, quiet enough to read black text over.
QImage CoinTile() {
  QImage image(105, 105, QImage::Format_ARGB32_Premultiplied);
  // A page colour of zero counts as unset and gives way to cream. fromRgb ignores the alpha byte,
  // so the tile is opaque either way.
  image.fill(QColor::fromRgb(PageColour ? PageColour : 0xFFFFF8));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor rim(245, 242, 226), face(252, 250, 240);
  // Centre and radius of each coin. All lie between 10 and 93 of the 105 pixels, so none is cut
  // off at an edge.
  const struct { qreal X, Y, R; } coins[] = {{26, 30, 15}, {78, 72, 12}, {70, 18, 8}, {22, 84, 9}};
  for (const auto& coin : coins) {
    p.setPen(QPen(rim, 1.5));
    p.setBrush(face);
    p.drawEllipse(QPointF(coin.X, coin.Y), coin.R, coin.R);
    // An inner ring at 0.7 of the radius, 10.5 for the largest coin, without filling over the
    // face.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(coin.X, coin.Y), coin.R * 0.7, coin.R * 0.7);
  }
  return image;
}

}  // namespace

const TfrmImageStore& TfrmImageStore::Instance() {
  static const TfrmImageStore store;
  return store;
}

// Strip widths are multiples of three, so faces begin on whole pixels: 237 gives 79 each and 567
// gives 189.
TfrmImageStore::TfrmImageStore()
    : imgOKButton(TextButton(237, 26, "OK")), imgAddButton(TextButton(237, 29, "Add")),
      imgCancelButton(TextButton(237, 27, "Cancel")),
      imgDeleteButton(TextButton(237, 30, "Delete")),
      imgMCPrintButton(TextButton(237, 27, "Print")),
      imgAddInfo(TextButton(567, 29, "Additional information")), imgAltMCCalc(Calculator()),
      imgMiniCalcTitle(TitleBar()), imgCoinTile(CoinTile()), imgNavNext(Arrow(true)),
      imgNavPrev(Arrow(false)) {}
