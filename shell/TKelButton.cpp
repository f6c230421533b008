/*
 * Shows one frame of a strip and changes it by mouse, by enabled state or by timer. Each of these
 * routes goes through SetFrame, which wraps the number, tells listeners and repaints. The frame is
 * cut out at Current times the control's width, so the width has to equal that of one frame;
 * SetGlyph arranges this for three-state buttons.
 */
#include "TKelButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TKelButton::TKelButton(QWidget* parent) : QWidget(parent) {
  resize(30, 30);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

QSize TKelButton::sizeHint() const {
  return size();
}

void TKelButton::SetBitMap(const QImage& strip) {
  Strip = strip;
  const int height = Strip.isNull() ? 30 : Strip.height();
  resize(width(), height);
  setFixedHeight(height);
  update();
}

void TKelButton::SetFrameCount(int count) {
  Frames = std::max(1, count);
  update();
}

void TKelButton::SetFrame(int frame) {
  // With 3 frames, -1 gives 2, 3 gives 0 and 4 gives 1; with one frame every request gives 0.
  const int shown = frame < 0 ? Frames - 1 : frame % Frames;
  if (shown == Current) return;
  Current = shown;
  // Listeners get the number asked for, not the wrapped one: stepping on from frame 2 of 3 sends 3
  // while Current is 0.
  emit FrameChanged(frame);
  update();
}

void TKelButton::SetInterval(int milliseconds) {
  Interval = milliseconds;
  UpdateTimer();
}

void TKelButton::SetPlay(bool play) {
  Playing = play;
  UpdateTimer();
}

void TKelButton::UpdateTimer() {
  const bool wanted = Playing && Interval > 0;
  if (!wanted) {
    delete Timer;
    Timer = nullptr;
    return;
  }
  if (!Timer) {
    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, &TKelButton::Step);
  }
  // Starting a running timer begins its wait anew, so a changed interval counts from now.
  Timer->start(Interval);
}

void TKelButton::Step() {
  SetFrame(Current + (Reverse ? -1 : 1));
  // Without Loop, play stops on frame 2 of 3 going forwards and on frame 0 in reverse.
  const int end = Reverse ? 0 : Frames - 1;
  if (!Loop && Current == end) SetPlay(false);
}

void TKelButton::SetTransparentColor(int rgb) {
  Transparent = rgb;
  update();
}

void TKelButton::click() {
  if (isEnabled()) emit clicked();
}

void TKelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor own = palette().color(backgroundRole());
  if (Strip.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.fillRect(rect(), own);
  // In ARGB32 each pixel is one QRgb, which the colour replacement below depends on.
  QImage frame =
      Strip.copy(width() * Current, 0, width(), height()).convertToFormat(QImage::Format_ARGB32);
  if (Transparent >= 0 && Transparent < 0x4FFFFFF) {
    const QRgb key = QRgb(Transparent & 0xFFFFFF);
    for (int y = 0; y < frame.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
      for (int x = 0; x < frame.width(); ++x)
        if ((line[x] & 0xFFFFFF) == key && qAlpha(line[x]) == 255) line[x] = own.rgb();
    }
  }
  painter.drawImage(0, 0, frame);
}

void TKelButton::mousePressEvent(QMouseEvent* event) {
  if (Animated || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  SetFrame(1);
}

void TKelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (Animated || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  SetFrame(0);
  // Letting go outside the control brings back the normal look but sends no click.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void TKelButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Frame 2 is the disabled look only in a strip of three; with two frames it would wrap to 0.
  if (event->type() != QEvent::EnabledChange || Animated || Frames != 3) return;
  SetFrame(isEnabled() ? 0 : 2);
}

void SetGlyph(TKelButton& button, const QImage& strip, int width, int height) {
  button.SetFrameCount(3);
  button.SetBitMap(
      strip.scaled(width * 3, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  button.setFixedSize(width, height);
  // changeEvent sees only later changes, so a button that is already disabled gets its look here.
  if (!button.isEnabled()) button.SetFrame(2);
}
