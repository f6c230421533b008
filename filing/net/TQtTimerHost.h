// The exchange's three single-shot timers on the Qt event loop. A timer never
// runs out before its time: the gateway refuses polls that come early.
#pragma once

#include "filing/core/FilingTimers.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <array>
#include <functional>

class TQtTimerHost : public TTimerHost {
public:
  TQtTimerHost();
  // Called when a timer runs out; the exchange's TimerFired.
  std::function<void(TFilingTimer)> Fired;

  void Arm(TFilingTimer timer, int seconds) override;
  void Cancel(TFilingTimer timer) override;
  bool IsArmed(TFilingTimer timer) const;

private:
  struct TSlot {
    QTimer Timer;
    QDeadlineTimer Due;
  };
  void RunOut(TFilingTimer timer);

  std::array<TSlot, 3> Slots;  // indexed by TFilingTimer
};
