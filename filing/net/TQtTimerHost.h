// The exchange's three single-shot timers on the Qt event loop.
#pragma once

#include "filing/core/FilingTimers.h"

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
  std::array<QTimer, 3> Timers;  // indexed by TFilingTimer
};
