// Puts the program's hint window in place of Qt's tool tips, for the whole
// application while it lives: a control's hint (the text before any "|")
// shows after the mouse rests on it and goes after a while, as THintTiming
// says. Over an item view, an item whose text is cut has that whole text as
// its hint.
#pragma once

#include "THintTiming.h"
#include "TKelHintWindow.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class TKelHints : public QObject {
  Q_OBJECT
public:
  TKelHints();
  ~TKelHints() override;

  // Milliseconds on a steady clock; tests give their own.
  std::function<long()> Now;
  // Shows or hides the window as the timing says now, and waits for the next change.
  void Update();
  const TKelHintWindow& Window() const { return *HintWindow; }

  // The short part of a hint, which the hint window shows.
  static QString ShortHint(const QString& hint);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Rest(QWidget* control, const QPoint& globalPos);
  void Leave();

  THintTiming Timing;
  std::unique_ptr<TKelHintWindow> HintWindow;
  QPointer<QWidget> Control;
  QString RestedHint;
  QPoint MousePos;
  QElapsedTimer Clock;
  QTimer Timer;
};
