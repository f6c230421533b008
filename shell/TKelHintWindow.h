// The program's hint window: navy bold text on pale cream in a one-pixel
// teal frame, wrapped to the program's hint width, kept on the screen. It
// never takes the focus.
#pragma once

#include <QWidget>

class TKelHintWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int HintWidth = 300;

  explicit TKelHintWindow(QWidget* parent = nullptr);

  // Shows the text at the rectangle's top left, sized to the wrapped text.
  void ActivateHint(const QRect& rect, const QString& text);
  const QString& Text() const { return Hint; }

  // The window moved back onto the screen where it would pass its right or
  // bottom edge, and never above or left of it.
  static QRect KeepOnScreen(QRect window, const QRect& screen);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString Hint;
};
