// Plays the user's part in the modal windows a call shows. Each play is
// queued before the call and runs once, on the next window of its type to be
// shown, from the event loop that window runs. A modal window that no play
// expects fails the test and is closed, so a test never hangs on it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

class TModalScript : public QObject {
public:
  TModalScript() { qApp->installEventFilter(this); }
  ~TModalScript() override {
    qApp->removeEventFilter(this);
    EXPECT_TRUE(Plays.empty()) << Plays.size() << " expected window(s) never shown";
  }

  template <class D> void Then(std::function<void(D&)> play) {
    Plays.push_back([play = std::move(play)](QWidget& window) {
      auto* dialog = qobject_cast<D*>(&window);
      if (!dialog) return false;
      QTimer::singleShot(0, dialog, [play, dialog] { play(*dialog); });
      return true;
    });
  }

  bool Done() const { return Plays.empty(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!window.isWindow() || !window.isModal()) return false;
    if (!Plays.empty() && Plays.front()(window)) {
      Plays.pop_front();
      return false;
    }
    ADD_FAILURE() << "unexpected modal window " << window.objectName().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(&window))
      QTimer::singleShot(0, dialog, &QDialog::reject);
    return false;
  }

private:
  std::deque<std::function<bool(QWidget&)>> Plays;
};
