// Closes the program the way its user would when the system asks it to end
// (SIGTERM at log-out, SIGHUP, SIGINT): the callback runs on the user-
// interface thread once the signal arrives, so document windows still ask
// about unsaved changes. One per program: the signals have one handler.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class TQuitSignals : public QObject {
public:
  explicit TQuitSignals(std::function<void()> quit);
  ~TQuitSignals() override;
  TQuitSignals(const TQuitSignals&) = delete;
  TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
  std::function<void()> Quit;
  QSocketNotifier* Notifier = nullptr;
};
