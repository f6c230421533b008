// A picture button or an animation drawn from a horizontal strip of frames,
// each as wide as the control. As a push button a 2-frame strip is normal and
// pressed; a 3-frame strip adds the disabled look as frame 2. The picture
// buttons of pages and dialogs are 3-frame push buttons.
#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

class TKelButton : public QWidget {
  Q_OBJECT
public:
  explicit TKelButton(QWidget* parent = nullptr);

  // Copies the strip; the control takes its height (30 for an empty strip).
  void SetBitMap(const QImage& strip);
  const QImage& BitMap() const { return Strip; }
  void SetFrameCount(int count);
  int FrameCount() const { return Frames; }
  // -1 and below show the last frame, others wrap round the strip.
  void SetFrame(int frame);
  int Frame() const { return Current; }
  // The timer exists exactly while Play is on and Interval is above 0.
  void SetInterval(int milliseconds);
  void SetPlay(bool play);
  bool Play() const { return Playing; }
  bool HasTimer() const { return Timer != nullptr; }
  // One animation step, as the timer makes it.
  void Step();
  // -1 for none; otherwise 0xRRGGBB, whose pixels show the control's colour.
  void SetTransparentColor(int rgb);

  bool Loop = true;
  bool Reverse = false;
  bool Animated = false;
  int Tag = 0;  // what the page styling reads: 1 add, 2 delete, 3 additional information

  // Sends clicked as a mouse click would.
  void click();

  QSize sizeHint() const override;

signals:
  void clicked();
  void FrameChanged(int requested);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void UpdateTimer();

  QImage Strip;
  int Frames = 1;
  int Current = 0;
  int Interval = 0;
  bool Playing = false;
  int Transparent = -1;
  QTimer* Timer = nullptr;
};

// Gives a button a glyph strip of three states and the size of one state.
void SetGlyph(TKelButton& button, const QImage& strip, int width, int height);
