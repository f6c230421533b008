/*
 * Measures a hint, sizes the window to the wrapped text and paints it. The padding added in
 * ActivateHint has to cover the insets paintEvent takes off, and both use the same TextFlags, or
 * the text could wrap differently from how it was measured and be cut.
 */
#include "TKelHintWindow.h"

#include "Style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor PaleCream(255, 255, 240);
constexpr int TextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

TKelHintWindow::TKelHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("KelHintWindow");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setFont(ProgramFont(8, true));
  resize(HintWidth, 20);
}

QRect TKelHintWindow::KeepOnScreen(QRect window, const QRect& screen) {
  // Left and top come last, so a window larger than the screen keeps its top left corner visible.
  if (window.bottom() > screen.bottom()) window.moveBottom(screen.bottom());
  if (window.right() > screen.right()) window.moveRight(screen.right());
  if (window.left() < screen.left()) window.moveLeft(screen.left());
  if (window.top() < screen.top()) window.moveTop(screen.top());
  return window;
}

void TKelHintWindow::ActivateHint(const QRect& rect, const QString& text) {
  Hint = text;
  // A width of 300 leaves 292 for the text; text measured as 120 by 13 then gives a window of 132
  // by 21.
  const QRect measured = QFontMetrics(font()).boundingRect(
      QRect(0, 0, std::max(rect.width(), 1) - 8, 100000), TextFlags, Hint);
  QRect window(rect.topLeft(), QSize(measured.width() + 4 + 8, measured.height() + 4 + 4));
  const QScreen* screen = QGuiApplication::screenAt(rect.topLeft());
  // screenAt gives null for a point on no screen.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) window = KeepOnScreen(window, screen->geometry());
  setGeometry(window);
  show();
  raise();
  update();
}

void TKelHintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Teal);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect inner = rect().adjusted(2, 2, -2, -2);
  painter.fillRect(inner, PaleCream);
  painter.setPen(Navy);
  painter.drawText(inner.adjusted(4, 0, 0, 0), TextFlags, Hint);
}
