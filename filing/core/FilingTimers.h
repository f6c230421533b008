// The exchange's three single-shot timers. The host calls the exchange's
// TimerFired when one runs out; tests fire them by hand.
#pragma once

enum class TFilingTimer { Poll, Delete, SubmissionResponse };

class TTimerHost {
public:
  virtual ~TTimerHost() = default;
  // Arming a timer that is armed already starts it again.
  virtual void Arm(TFilingTimer timer, int seconds) = 0;
  virtual void Cancel(TFilingTimer timer) = 0;
};
